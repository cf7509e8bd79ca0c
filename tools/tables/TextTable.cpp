/*
 * Turns the split texts file into one list of strings per language, all parallel to the list of
 * ids. ReadHeader first settles which language each column holds; a bad header ends the work
 * before any row is read. CompileTexts then checks each row, files its cells by language and fills
 * the gaps with English. A bad row is reported and left out whole, so the lists stay the same
 * length. The last two functions put the results into words for messages.
 */
#include "tools/tables/TextTable.h"

#include <algorithm>
#include <optional>

#include "engine/core/Debug.h"
#include "tools/tables/CellParse.h"

namespace quorvel::tabletools {

using engine::Str;

namespace {

// The languages a column may name: every Language enumerator but NONE.
std::optional<Language> LanguageOfColumn(std::string_view name) {
    auto language = ParseEnum<Language>(name);
    if (!language || *language == Language::NONE) return std::nullopt;
    return language;
}

// Counts from 1, which leaves out NONE, and so lists just the names LanguageOfColumn accepts.
std::string LanguageNames() {
    std::string names;
    for (int value = 1; value <= kLanguageCount; ++value) {
        if (!names.empty()) names += ", ";
        names += EnumName(static_cast<Language>(value));
    }
    return names;
}

// The language of each column after the first, or nothing when the header is wrong.
std::optional<std::vector<Language>> ReadHeader(const CsvDocument& document, const std::string& file,
                                                Diagnostics& diagnostics) {
    if (document.Error) {
        diagnostics.Add(file, document.Error->Line, document.Error->Column, "", document.Error->Message);
        return std::nullopt;
    }
    if (document.Rows.empty()) {
        diagnostics.Add(file, 0, 0, "", "the file is empty; the header must be id and language columns, Eng among them");
        return std::nullopt;
    }
    const CsvRow& header = document.Rows[0];
    // Header faults clear this flag instead of returning, so one run reports them all.
    bool ok = true;
    if (header.Cells[0] != "id") {
        diagnostics.Add(file, header.Line, 1, "", Str("the first column must be \"id\"; found \"", header.Cells[0], "\""));
        ok = false;
    }
    std::vector<Language> languages;
    // For each language, the column that last named it, counted from 1. Language columns start at
    // 2, so 0 can mean not seen yet. With the header id,Eng,Jpn,Eng the second Eng is column 4 and
    // is reported as repeating column 2.
    std::array<int, kLanguageCount + 1> seenAt{};
    for (std::size_t i = 1; i < header.Cells.size(); ++i) {
        int column = static_cast<int>(i) + 1;
        auto language = LanguageOfColumn(header.Cells[i]);
        if (!language) {
            diagnostics.Add(file, header.Line, column, "",
                            Str("\"", header.Cells[i], "\" names no language; expected one of ", LanguageNames()));
            ok = false;
            continue;
        }
        int& seen = seenAt[static_cast<std::size_t>(*language)];
        if (seen != 0) {
            diagnostics.Add(file, header.Line, column, header.Cells[i],
                            Str("the language column repeats column ", seen));
            ok = false;
        }
        seen = column;
        languages.push_back(*language);
    }
    if (seenAt[static_cast<std::size_t>(Language::Eng)] == 0) {
        diagnostics.Add(file, header.Line, 0, "", "the Eng column is required: other languages fall back to it");
        ok = false;
    }
    if (!ok) return std::nullopt;
    return languages;
}

}  // namespace

// The result speaks for the header alone: rows with faults still end in true, so the caller must
// look at the diagnostics to learn of them.
bool CompileTexts(const CsvDocument& document, SourceTable& table, TextTable& texts, Diagnostics& diagnostics) {
    table.Name = std::string(kTextSourceName);
    auto languages = ReadHeader(document, table.File, diagnostics);
    if (!languages) return false;
    // Starts at 2 because English is 1 and ReadHeader has already insisted on its column.
    for (int value = 2; value <= kLanguageCount; ++value) {
        auto language = static_cast<Language>(value);
        if (std::find(languages->begin(), languages->end(), language) == languages->end()) {
            texts.MissingColumns.push_back(language);
        }
    }
    table.Fields = document.Rows[0].Cells;
    for (std::size_t r = 1; r < document.Rows.size(); ++r) {
        const CsvRow& row = document.Rows[r];
        // Must come before any cell is read, since the code below indexes the row by the header's
        // columns.
        if (row.Cells.size() != table.Fields.size()) {
            diagnostics.Add(table.File, row.Line, 0, "",
                            Str("the row has ", row.Cells.size(), " cells; the header has ", table.Fields.size()));
            continue;
        }
        std::int32_t id = 0;
        std::string error;
        if (!ParseInt32(row.Cells[0], id, error)) {
            diagnostics.Add(table.File, row.Line, 1, "id", std::move(error));
            continue;
        }
        // Keys remembers the line of each id's first use. A repeat changes nothing there and its
        // row is dropped, so the first text wins.
        auto [first, added] = table.Keys.try_emplace(id, row.Line);
        if (!added) {
            diagnostics.Add(table.File, row.Line, 1, "id", Str("duplicate id ", id, "; first used on line ", first->second));
            continue;
        }
        // Cells sorted by language instead of by column, at index language - 1. Null stands for
        // both an empty cell and a language without a column, which is why the two fall back
        // alike.
        std::array<const std::string*, kLanguageCount> given{};
        for (std::size_t c = 0; c < languages->size(); ++c) {
            const std::string& cell = row.Cells[c + 1];
            if (!cell.empty()) given[static_cast<std::size_t>((*languages)[c]) - 1] = &cell;
        }
        static const std::string kEmpty;
        // When the English cell is empty too, the fallback is an empty string, and each other
        // language without a text still counts as a fallback.
        const std::string& english = given[0] ? *given[0] : kEmpty;
        MissingText missing{id, row.Line, {}};
        for (std::size_t l = 0; l < given.size(); ++l) {
            if (given[l]) {
                texts.Texts[l].push_back(*given[l]);
            } else {
                texts.Texts[l].push_back(english);
                // English cannot fall back to itself, so its count stays 0.
                if (l != 0) ++texts.Fallbacks[l];
            }
        }
        // Goes by the columns present, so a language without one is not repeated for every row;
        // MissingColumns names it once. With columns Eng and Jpn, an empty Jpn cell lists Jpn
        // here, while Kor only raises its fallback count.
        for (std::size_t c = 0; c < languages->size(); ++c) {
            if (row.Cells[c + 1].empty()) missing.Languages.push_back((*languages)[c]);
        }
        if (!missing.Languages.empty()) {
            // Puts the languages in enumerator order, whatever the order of the file's columns.
            std::sort(missing.Languages.begin(), missing.Languages.end());
            texts.Missing.push_back(std::move(missing));
        }
        // Reached only by rows that passed every check, in step with the one string added to each
        // language above, so one index finds an id and its texts.
        texts.Ids.push_back(id);
        table.Rows.push_back({row.Line, Json{{"id", id}}});
    }
    return true;
}

std::string LanguageList(const std::vector<Language>& languages) {
    std::string list;
    for (Language language : languages) list += Str(list.empty() ? "" : ", ", EnumName(language));
    return list;
}

std::string FallbackSummary(const TextTable& texts) {
    std::string text = Str(kTextSourceName, ".csv: ", texts.Ids.size(), " texts; fallbacks to Eng:");
    for (int value = 2; value <= kLanguageCount; ++value) {
        // Fallbacks is indexed by language - 1, so value 2 reads entry 1.
        text += Str(value == 2 ? " " : ", ", EnumName(static_cast<Language>(value)), " ",
                    texts.Fallbacks[static_cast<std::size_t>(value) - 1]);
    }
    return text;
}

}  // namespace quorvel::tabletools
