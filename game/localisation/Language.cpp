/*
 * Holds the fixed data of the languages and turns language values into it. The name table serves
 * the generic enum lookup, from which the text table names are built, while the info table is
 * indexed directly by value. A value from the preferences may be anything, so each lookup here has
 * its own answer for one out of range.
 */
#include "game/localisation/Language.h"

#include <array>
#include <string>

#include "engine/core/Debug.h"

namespace quorvel {
namespace {

// These strings are also used as data: they form the text table names and are matched against the
// glossary's column titles. Renaming one here alone breaks both.
constexpr std::array<EnumEntry, 13> kLanguageNames{{
    {"NONE", 0}, {"Eng", 1}, {"Jpn", 2}, {"Kor", 3}, {"CNS", 4}, {"CNT", 5}, {"PRT", 6},
    {"Ger", 7}, {"Fre", 8}, {"Rus", 9}, {"Esp", 10}, {"Idn", 11}, {"Tha", 12},
}};

constexpr std::string_view kNotoSans = "Fonts/NotoSans-Bold";

// Must stay in the order of the enum values, since the entry for value v is read at index v - 1:
// Kor is 3 and sits at index 2. English must stay first, as it is the fallback.
const std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {Language::Eng, "Multilingual_Eng", "MultilingualManager_ENG", kNotoSans, "English", "en"},
    {Language::Jpn, "Multilingual_Jpn", "MultilingualManager_JPN", "Fonts/Boku2-Bold", "日本語", "ja"},
    {Language::Kor, "Multilingual_Kor", "MultilingualManager_KOR", kNotoSans, "한국어", "ko"},
    {Language::CNS, "Multilingual_CNS", "MultilingualManager_CNS", kNotoSans, "中文(简体)", "zh-Hans"},
    {Language::CNT, "Multilingual_CNT", "MultilingualManager_CNT", kNotoSans, "中文(繁體)", "zh-Hant"},
    {Language::PRT, "Multilingual_PRT", "MultilingualManager_PRT_BR", kNotoSans, "Português(BR)", "pt-BR"},
    {Language::Ger, "Multilingual_Ger", "MultilingualManager_DEU", kNotoSans, "Deutsch", "de"},
    {Language::Fre, "Multilingual_Fre", "MultilingualManager_FRA", kNotoSans, "Français", "fr"},
    {Language::Rus, "Multilingual_Rus", "MultilingualManager_RUS", kNotoSans, "русский", "ru"},
    {Language::Esp, "Multilingual_Esp", "MultilingualManager_SPA", kNotoSans, "español (Latinoamérica)", "es-419"},
    {Language::Idn, "Multilingual_Idn", "MultilingualManager_IND", kNotoSans, "bahasa Indonesia", "id"},
    {Language::Tha, "Multilingual_Tha", "MultilingualManager_THA", "Fonts/NotoSansThai-Bold", "ภาษาไทย", "th"},
}};

}  // namespace

std::span<const EnumEntry> EnumTraits<Language>::Entries() { return kLanguageNames; }

const LanguageInfo& GetLanguageInfo(Language language) {
    auto value = static_cast<std::int32_t>(language);
    // The check comes before the subtraction, so 0 cannot wrap to a huge index.
    if (value < 1 || value > kLanguageCount) return kLanguages[0];
    return kLanguages[static_cast<std::size_t>(value - 1)];
}

Language KnownLanguageOrEnglish(Language stored) {
    const auto value = static_cast<std::int32_t>(stored);
    // NONE fails this test too, so a stored 0 is also logged and read as English.
    if (value >= 1 && value <= kLanguageCount) return stored;
    engine::Debug::LogWarning(engine::Str("The stored language ", value, " is not one of the ", kLanguageCount,
                                          " languages; reading it as English"));
    return Language::Eng;
}

std::string TextTableName(Language language) {
    std::string_view name = EnumName(language);
    // Returns nothing at all for an unnamed value, not the bare prefix.
    if (name.empty()) return {};
    return "Multilingual_" + std::string(name);
}

}  // namespace quorvel
