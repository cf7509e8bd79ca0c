#pragma once
// The user-interface languages. The value is what the preferences keep; 0 means none
// was chosen yet and reads as English.

#include <cstdint>
#include <string_view>

#include "game/tables/EnumNames.h"

namespace quorvel {

enum class Language : std::int32_t {
    NONE = 0,
    Eng = 1,
    Jpn = 2,
    Kor = 3,
    CNS = 4,
    CNT = 5,
    PRT = 6,
    Ger = 7,
    Fre = 8,
    Rus = 9,
    Esp = 10,
    Idn = 11,
    Tha = 12,
};

inline constexpr int kLanguageCount = 12;

// What belongs to one language.
struct LanguageInfo {
    Language Value;
    // The text table's record type and registry dictionary, "Multilingual_" + the enumerator name.
    std::string_view TableName;
    // The lookup class that reads that table.
    std::string_view LookupClass;
    // The font resource of the language.
    std::string_view FontResource;
    // The language's own name, as the language choice shows it.
    std::string_view OptionLabel;
    // The BCP 47 tag its readers' conventions come under: the regional face of the
    // font, line breaking, and the form of numbers.
    std::string_view Locale;
};

// The info of a language; NONE and values outside 1 to 12 give English's, except
// that TableName is always "Multilingual_" + the enumerator name of the value itself.
const LanguageInfo& GetLanguageInfo(Language language);

// The language a stored preference value is read as: itself when it is one of the
// twelve, else English, logged (a damaged preference, or a value a newer build stored).
Language KnownLanguageOrEnglish(Language stored);

// "Multilingual_" followed by the enumerator name of the value ("Multilingual_NONE" for 0;
// "" for a value no enumerator names, which no load operation matches).
std::string TextTableName(Language language);

template <>
struct EnumTraits<Language> {
    static constexpr std::string_view TypeName = "Language";
    static std::span<const EnumEntry> Entries();
};

}  // namespace quorvel
