#pragma once
// The texts source, Multilingual.csv: a column `id` and one column per language,
// named by its Language enumerator (Eng, Jpn, ...). Any subset of languages may be
// present but English must be. Every text table gets every id: a missing column or an
// empty cell falls back to the English text, and the table lists where that happened.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/Language.h"
#include "tools/tables/Csv.h"
#include "tools/tables/Diagnostics.h"
#include "tools/tables/SourceTable.h"

namespace quorvel::tabletools {

// The name of the texts source (file Multilingual.csv) and its table in a SourceSet.
inline constexpr std::string_view kTextSourceName = "Multilingual";

// A row with empty cells: its id, its line and the languages that took the English text.
struct MissingText {
    std::int32_t Id = 0;
    int Line = 0;
    std::vector<Language> Languages;
};

struct TextTable {
    std::vector<std::int32_t> Ids;  // in file order
    // Texts[language - 1][row], fallbacks applied.
    std::array<std::vector<std::string>, kLanguageCount> Texts;
    // Per language, the number of ids that took the English text.
    std::array<int, kLanguageCount> Fallbacks{};
    // The languages without a column, and the rows whose cells are empty in a language
    // that has one (English included: those rows are empty in every language).
    std::vector<Language> MissingColumns;
    std::vector<MissingText> Missing;

    // The texts of a language (1 to 12), one per id.
    const std::vector<std::string>& Of(Language language) const {
        return Texts[static_cast<std::size_t>(language) - 1];
    }
};

// Reads the split Multilingual.csv into texts and its key table. Reports a header
// without `id` first or without Eng, unknown or repeated language columns, rows with
// the wrong number of cells, ids that are not integers and ids used twice. False when
// the text or its header is malformed and no row could be read.
bool CompileTexts(const CsvDocument& document, SourceTable& table, TextTable& texts, Diagnostics& diagnostics);

// "CNS, CNT, Tha": the languages' column names.
std::string LanguageList(const std::vector<Language>& languages);

// "Multilingual.csv: 3 texts; fallbacks to Eng: Jpn 0, Kor 3, ..., Tha 3".
std::string FallbackSummary(const TextTable& texts);

}  // namespace quorvel::tabletools
