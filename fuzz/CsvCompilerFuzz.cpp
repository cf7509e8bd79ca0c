// The CSV compiler of quorvel-tables: the first byte picks the source (a content
// table in the registry's order, or the texts), the rest is its CSV text. The text is
// split and compiled as the build does; the table that comes out must load back in the
// game's reader with every compiled row; then the references are checked against the
// demo content, with this table in place of its own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/DataSource.h"
#include "fuzz/FuzzSupport.h"
#include "tools/tables/CompileTable.h"
#include "tools/tables/CrossCheck.h"
#include "tools/tables/LoadTable.h"
#include "tools/tables/RecordTypes.h"
#include "tools/tables/TextTable.h"

namespace {

namespace tt = quorvel::tabletools;

tt::CsvDocument ReadContent(std::string_view name) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    engine::FileDataSource::ReadWholeFile((std::filesystem::path(QUORVEL_FUZZ_CONTENT_DIR) / name).string(), bytes, error);
    return tt::ParseCsv(quorvel::fuzzing::AsText(bytes.data(), bytes.size()));
}

// The demo content's tables, as the build keeps them for the reference checks.
tt::SourceSet& Baseline() {
    static tt::SourceSet tables = [] {
        tt::SourceSet set;
        tt::Diagnostics ignored;
        quorvel::ForEachRecordType([&](auto type) {
            using T = typename decltype(type)::type;
            if constexpr (!tt::IsTextRecord<T>) {
                tt::SourceTable table;
                tt::BinaryWriter writer;
                if (tt::CompileTable<T>(ReadContent(std::string(T::TypeName) + ".csv"), table, writer, ignored))
                    set.emplace(std::string(T::TypeName), std::move(table));
            }
        });
        tt::SourceTable texts;
        tt::TextTable compiled;
        if (tt::CompileTexts(ReadContent("Multilingual.csv"), texts, compiled, ignored))
            set.emplace(std::string(tt::kTextSourceName), std::move(texts));
        return set;
    }();
    return tables;
}

// Checks the references with table in place of the content's own of that name (or
// without one when the table could not be read).
void CheckWith(const std::string& name, std::optional<tt::SourceTable> table, tt::Diagnostics& diagnostics) {
    tt::SourceSet& set = Baseline();
    std::optional<tt::SourceTable> saved;
    if (auto found = set.find(name); found != set.end()) {
        saved = std::move(found->second);
        set.erase(found);
    }
    if (table) set.emplace(name, std::move(*table));
    tt::CheckReferences(set, diagnostics);
    set.erase(name);
    if (saved) set.emplace(name, std::move(*saved));
}

template <class T>
void CompileContent(const tt::CsvDocument& document) {
    tt::SourceTable table;
    table.File = std::string(T::TypeName) + ".csv";
    tt::BinaryWriter writer;
    tt::Diagnostics diagnostics;
    bool read = tt::CompileTable<T>(document, table, writer, diagnostics);
    tt::LoadResult loaded = tt::LoadAsGame<T>(writer.Bytes());
    if (loaded.Malformed()) quorvel::fuzzing::Broken("the game's reader refuses a compiled table");
    if (static_cast<std::size_t>(loaded.Report.Count) != table.Rows.size())
        quorvel::fuzzing::Broken("the game's reader finds another number of records than were compiled");
    quorvel::Table::ClearAll();
    CheckWith(std::string(T::TypeName), read ? std::optional(std::move(table)) : std::nullopt, diagnostics);
    (void)diagnostics.Format();
}

void CompileTexts(const tt::CsvDocument& document) {
    tt::SourceTable table;
    table.File = "Multilingual.csv";
    tt::TextTable texts;
    tt::Diagnostics diagnostics;
    bool read = tt::CompileTexts(document, table, texts, diagnostics);
    for (int value = 1; value <= quorvel::kLanguageCount; ++value) {
        if (texts.Of(static_cast<quorvel::Language>(value)).size() != texts.Ids.size())
            quorvel::fuzzing::Broken("a language has another number of texts than there are ids");
    }
    (void)tt::FallbackSummary(texts);
    CheckWith(std::string(tt::kTextSourceName), read ? std::optional(std::move(table)) : std::nullopt, diagnostics);
    (void)diagnostics.Format();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    tt::CsvDocument document = tt::ParseCsv(quorvel::fuzzing::AsText(data + 1, size - 1));
    int sources = 1;
    quorvel::ForEachRecordType([&](auto type) {
        if constexpr (!tt::IsTextRecord<typename decltype(type)::type>) ++sources;
    });
    int pick = data[0] % sources;
    if (pick == sources - 1) {
        CompileTexts(document);
        return 0;
    }
    int index = 0;
    quorvel::ForEachRecordType([&](auto type) {
        using T = typename decltype(type)::type;
        if constexpr (!tt::IsTextRecord<T>) {
            if (index++ == pick) CompileContent<T>(document);
        }
    });
    return 0;
}
