/*
 * Gives each language a lookup class bound to its own text table, behind one common interface.
 * Create turns a language value into the matching object, and the caller owns the result; it does
 * not set the shared instance itself. A lookup finds the record by id and returns its content as a
 * string, or goes through the common fallback when there is none. The classes hold no data of
 * their own, so changing the language means replacing the object.
 */
#include "game/localisation/LanguageManager.h"

#include "engine/core/Debug.h"
#include "game/tables/Table.h"

namespace quorvel {

// The table name serves only the log line; the returned text is the same in every language, so id
// 20 gives "#20".
std::string LanguageManager::Missing(std::string_view table, std::int32_t ID) {
    engine::Debug::LogWarning(engine::Str(table, " has no text ", ID));
    return "#" + std::to_string(ID);
}

std::unique_ptr<LanguageManager> LanguageManager::Create(Language language) {
    switch (language) {
        case Language::Jpn: return std::make_unique<MultilingualManager_JPN>();
        case Language::Kor: return std::make_unique<MultilingualManager_KOR>();
        case Language::CNS: return std::make_unique<MultilingualManager_CNS>();
        case Language::CNT: return std::make_unique<MultilingualManager_CNT>();
        case Language::PRT: return std::make_unique<MultilingualManager_PRT_BR>();
        case Language::Ger: return std::make_unique<MultilingualManager_DEU>();
        case Language::Fre: return std::make_unique<MultilingualManager_FRA>();
        case Language::Rus: return std::make_unique<MultilingualManager_RUS>();
        case Language::Esp: return std::make_unique<MultilingualManager_SPA>();
        case Language::Idn: return std::make_unique<MultilingualManager_IND>();
        case Language::Tha: return std::make_unique<MultilingualManager_THA>();
        // Covers Eng, NONE and values no enumerator names, so the result is never null.
        default: return std::make_unique<MultilingualManager_ENG>();
    }
}

// The other lookups follow this pattern. The table member and the name given to Missing must be
// changed together, or the log names the wrong table.
std::string MultilingualManager_ENG::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Eng.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Eng", ID);
}

std::string MultilingualManager_JPN::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Jpn.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Jpn", ID);
}

std::string MultilingualManager_KOR::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Kor.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Kor", ID);
}

std::string MultilingualManager_CNS::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_CNS.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_CNS", ID);
}

std::string MultilingualManager_CNT::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_CNT.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_CNT", ID);
}

// The class name carries the region, but the table is named after the enumerator, PRT.
std::string MultilingualManager_PRT_BR::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_PRT.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_PRT", ID);
}

// From here on several class suffixes differ from the enumerators: DEU reads the Ger table, FRA
// reads Fre, SPA reads Esp and IND reads Idn. Create pairs them, so a new language needs its case
// there as well as a class.
std::string MultilingualManager_DEU::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Ger.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Ger", ID);
}

std::string MultilingualManager_FRA::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Fre.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Fre", ID);
}

std::string MultilingualManager_RUS::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Rus.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Rus", ID);
}

std::string MultilingualManager_SPA::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Esp.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Esp", ID);
}

std::string MultilingualManager_IND::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Idn.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Idn", ID);
}

std::string MultilingualManager_THA::GetContent(std::int32_t ID) const {
    if (const auto* record = Table::Multilingual_Tha.Find(ID)) return record->Content.Str();
    return Missing("Multilingual_Tha", ID);
}

}  // namespace quorvel
