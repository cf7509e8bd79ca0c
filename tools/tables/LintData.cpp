/*
 * Builds the content in memory and turns it into the records, line numbers and key indexes that
 * the rule checks query. ReadLintData stores the paths and the build result first, because Fill
 * and FillTexts read both from the same LintData they are filling. Game tables come from the rows
 * the build parsed, while the texts are parsed again from their CSV file. A source the build does
 * not hold leaves its table empty with Present false.
 */
#include "tools/tables/LintData.h"

#include "engine/io/DataSource.h"
#include "tools/tables/Csv.h"
#include "tools/tables/JsonRecordReader.h"
#include "tools/tables/TextTable.h"

namespace quorvel::tabletools {

namespace fs = std::filesystem;

namespace {

template <class T>
void Fill(LintTable<T>& table, const LintData& data) {
    // Set before the early return, so findings can name the file even when the table is absent.
    table.File = data.Shown(std::string(T::TypeName) + ".csv");
    auto source = data.Build.Tables.find(T::TypeName);
    if (source == data.Build.Tables.end()) return;
    table.Present = true;
    for (const SourceRow& row : source->second.Rows) {
        T record = RecordFromJson<T>(row.Values);
        // The index entry goes in before the push, while size() is still the position the record
        // will get. Keys 7, 9, 7 give three Records but Index {7: 0, 9: 1}: Find returns the first
        // row of a repeated key, while loops over Records see both.
        table.Index.try_emplace(record.Num, table.Records.size());
        table.Records.push_back(std::move(record));
        table.Lines.push_back(row.Line);
    }
}

void FillTexts(LintTextTable& texts, const LintData& data) {
    texts.File = data.Shown(std::string(kTextSourceName) + ".csv");
    // Only a file the build could read: its own errors are already reported.
    if (!data.Build.Tables.contains(kTextSourceName)) return;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!engine::FileDataSource::ReadWholeFile((data.Content / (std::string(kTextSourceName) + ".csv")).string(), bytes,
                                               error)) {
        return;
    }
    CsvDocument document = ParseCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (document.Rows.empty()) return;
    texts.Present = true;
    // Column index of each language; -1 when absent.
    std::array<int, kLanguageCount> columns{};
    columns.fill(-1);
    const std::vector<std::string>& header = document.Rows[0].Cells;
    for (std::size_t c = 1; c < header.size(); ++c) {
        // Column 0 holds the id, so languages start at 1. Headers that name no language are
        // ignored, and if a language is repeated the last column wins.
        if (auto language = ParseEnum<Language>(header[c]); language && *language != Language::NONE) {
            columns[static_cast<std::size_t>(*language) - 1] = static_cast<int>(c);
            texts.HasColumn[static_cast<std::size_t>(*language) - 1] = true;
        }
    }
    for (std::size_t r = 1; r < document.Rows.size(); ++r) {
        const CsvRow& row = document.Rows[r];
        // The column indexes come from the header, so a row of another width could be read out of
        // range or under the wrong language.
        if (row.Cells.size() != header.size() || row.Cells.empty()) continue;
        LintText text;
        text.Line = row.Line;
        try {
            std::size_t used = 0;
            long long id = std::stoll(row.Cells[0], &used);
            // stoll stops at the first character it cannot use: "12x" gives 12 with used 2 of 3,
            // and the row is skipped. The range is tested before the cast narrows the value. An
            // empty cell or a number too large for long long throws and is skipped below.
            if (used != row.Cells[0].size() || id < INT32_MIN || id > INT32_MAX) continue;
            text.Id = static_cast<std::int32_t>(id);
        } catch (const std::exception&) {
            continue;
        }
        for (std::size_t l = 0; l < columns.size(); ++l) {
            if (columns[l] >= 0) text.Cells[l] = row.Cells[static_cast<std::size_t>(columns[l])];
        }
        // Unlike Fill, a later row with an id already seen is dropped altogether, so Rows holds
        // each id once.
        if (texts.Index.try_emplace(text.Id, texts.Rows.size()).second) texts.Rows.push_back(std::move(text));
    }
}

}  // namespace

LintData ReadLintData(const fs::path& content, const fs::path& assets) {
    LintData data;
    data.Content = content;
    data.Assets = assets;
    data.Build = BuildContent(content);
    Fill(data.Nodes, data);
    Fill(data.Achievements, data);
    Fill(data.Characters, data);
    Fill(data.Checkpoints, data);
    Fill(data.Deaths, data);
    Fill(data.Dreams, data);
    Fill(data.Ends, data);
    Fill(data.History, data);
    Fill(data.Informations, data);
    Fill(data.LobbyDialogs, data);
    Fill(data.Notifications, data);
    Fill(data.Prologues, data);
    Fill(data.Routes, data);
    Fill(data.Pictures, data);
    FillTexts(data.Texts, data);
    return data;
}

}  // namespace quorvel::tabletools
