/*
 * Runs a Builder over the source folder: content tables first, then the text tables, then the
 * warnings about unused files, and last the references between tables. Problems are gathered in
 * the result instead of stopping the run, so one build reports as many as it can. The steps share
 * the set of tables kept for the reference check, the parsed texts and the names of the files
 * used. Whether outputs survive is decided at the very end, by whether the errors are empty.
 */
#include "tools/tables/Build.h"

#include <set>
#include <string_view>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/DataSource.h"
#include "tools/tables/CompileTable.h"
#include "tools/tables/CrossCheck.h"
#include "tools/tables/RecordTypes.h"
#include "tools/tables/TextTable.h"

namespace quorvel::tabletools {

using engine::Str;
namespace fs = std::filesystem;

namespace {

// Reads and splits a source file; reports a missing (saying why it is needed) or
// unreadable file.
bool ReadSource(const fs::path& path, const std::string& shown, std::string_view neededFor, CsvDocument& document,
                Diagnostics& errors) {
    std::error_code code;
    // The error_code form does not throw; a path that cannot be looked up counts as missing.
    if (!fs::exists(path, code)) {
        errors.Add(shown, 0, 0, "", Str("missing; ", neededFor));
        return false;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!engine::FileDataSource::ReadWholeFile(path.string(), bytes, error)) {
        errors.Add(shown, 0, 0, "", Str("cannot be read: ", error));
        return false;
    }
    document = ParseCsv(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

// Good for one Run, which moves the gathered result out of the object.
class Builder {
public:
    Builder(const fs::path& source, const BuildOptions& options) : source_(source), options_(options) {}

    BuildResult Run() {
        std::error_code code;
        if (!fs::is_directory(source_, code)) {
            result_.Errors.Add(source_.generic_string(), 0, 0, "", "is not a folder");
            return std::move(result_);
        }
        // The visitor gets a value whose nested type names the record type. Text records are
        // skipped here because they share one source, which CompileTextTables reads once.
        ForEachRecordType([&](auto type) {
            using T = typename decltype(type)::type;
            if constexpr (!IsTextRecord<T>) CompileContentTable<T>();
        });
        CompileTextTables();
        // Has to follow both compile steps, which fill used_; earlier, it would report sources
        // still to be read.
        NoteUnusedSources();
        // Needs the tables of both steps, since a reference may point to a table compiled later
        // than its own. It also has to come before tables_ is moved into the result.
        CheckReferences(tables_, result_.Errors);
        result_.Tables = std::move(tables_);
        if (!result_.Errors.Empty()) {
            // One error anywhere drops the outputs of the sound tables too, so a caller cannot
            // write half a build.
            result_.Outputs.clear();
        } else {
            result_.Summary.push_back(FallbackSummary(texts_));
        }
        return std::move(result_);
    }

private:
    std::string Shown(std::string_view name) const { return (source_ / name).generic_string(); }

    template <class T>
    void CompileContentTable() {
        std::string name = Str(T::TypeName, ".csv");
        // Marked before the read, so a file that is there but unreadable is reported once as an
        // error and not again as ignored.
        used_.insert(name);
        SourceTable table;
        table.File = Shown(name);
        CsvDocument document;
        if (!ReadSource(source_ / name, table.File, "every content table is built from its CSV", document,
                        result_.Errors)) {
            return;
        }
        BinaryWriter writer;
        // A table whose text or header was malformed is left out of the reference
        // checks: every reference to it would look broken.
        if (CompileTable<T>(document, table, writer, result_.Errors)) Keep(std::move(table));
        // Added whatever CompileTable returned, since Run clears the outputs if an error was
        // reported.
        result_.Outputs.push_back({Str(T::TypeName, ".bytes"), writer.TakeBytes()});
    }

    void CompileTextTables() {
        std::string name = Str(kTextSourceName, ".csv");
        used_.insert(name);
        SourceTable table;
        table.File = Shown(name);
        CsvDocument document;
        if (!ReadSource(source_ / name, table.File, "the text tables of every language are built from it", document,
                        result_.Errors)) {
            return;
        }
        if (CompileTexts(document, table, texts_, result_.Errors)) Keep(std::move(table));
        // The name is built again because table may have been moved away by Keep. The report and
        // the writers below both read texts_, so they have to follow CompileTexts.
        ReportMissingTexts(Shown(name));
        ForEachRecordType([&](auto type) {
            using T = typename decltype(type)::type;
            if constexpr (IsTextRecord<T>) WriteTextTable<T>();
        });
    }

    // A text no language may lack in strict mode; elsewhere, where the English text is
    // shown instead.
    void ReportMissingTexts(const std::string& file) {
        if (!texts_.MissingColumns.empty()) {
            const std::string columns = LanguageList(texts_.MissingColumns);
            if (options_.StrictTexts) {
                result_.Errors.Add(file, 1, 0, "",
                                   Str("no column for ", columns, "; every language must be written (--strict-texts)"));
            } else {
                result_.Warnings.push_back(Str(file, ":1: no column for ", columns, "; every text falls back to English there"));
            }
        }
        for (const MissingText& missing : texts_.Missing) {
            if (options_.StrictTexts) {
                result_.Errors.Add(file, missing.Line, 0, "",
                                   Str("text ", missing.Id, " is not written in ", LanguageList(missing.Languages),
                                       "; every language must be written (--strict-texts)"));
                continue;
            }
            // An empty English cell is left as it always was: the text is empty.
            std::vector<Language> fallbacks = missing.Languages;
            // English has nothing to fall back to. A text missing in English and one other
            // language warns for the other alone; one missing just in English gives no warning.
            std::erase(fallbacks, Language::Eng);
            if (fallbacks.empty()) continue;
            result_.Warnings.push_back(Str(file, ":", missing.Line, ": text ", missing.Id, " falls back to English in ",
                                           LanguageList(fallbacks)));
        }
    }

    template <class T>
    void WriteTextTable() {
        Language language = LanguageOf<T>();
        // Stops before texts_ is asked for a language that does not exist. The error also makes
        // Run discard the outputs.
        if (language == Language::NONE) {
            result_.Errors.Add(T::TypeName, 0, 0, "", "the record type names no language");
            return;
        }
        // Runs parallel to texts_.Ids: entry i is the text of id i in this language, so both need
        // the same length and order.
        const std::vector<std::string>& contents = texts_.Of(language);
        BinaryWriter writer;
        for (std::size_t i = 0; i < texts_.Ids.size(); ++i) {
            T record;
            record.Num = texts_.Ids[i];
            record.Content = contents[i];
            WriteRecord(writer, record);
        }
        result_.Outputs.push_back({Str(T::TypeName, ".bytes"), writer.TakeBytes()});
    }

    void Keep(SourceTable table) {
        // The key is taken out first, because table.Name leaves with the table when it is moved.
        // If the name is already present, emplace keeps the earlier table.
        std::string name = table.Name;
        tables_.emplace(std::move(name), std::move(table));
    }

    void NoteUnusedSources() {
        std::error_code code;
        // Folder order is unspecified; the sorted set gives the warnings the same order on each
        // run.
        std::set<std::string> unused;
        // An error while listing ends the loop quietly: it can cost warnings but does not fail the
        // build.
        for (fs::directory_iterator it(source_, code), end; !code && it != end; it.increment(code)) {
            std::string name = it->path().filename().string();
            if (it->path().extension() == ".csv" && !used_.contains(name)) unused.insert(name);
        }
        for (const std::string& name : unused) {
            result_.Warnings.push_back(Str(Shown(name), ": ignored; no table is built from it"));
        }
    }

    fs::path source_;
    BuildOptions options_;
    BuildResult result_;
    SourceSet tables_;
    TextTable texts_;
    // Source file names that a table is built from, with extension and without folder, as
    // NoteUnusedSources compares them.
    std::set<std::string> used_;
};

}  // namespace

BuildResult BuildContent(const fs::path& source, const BuildOptions& options) {
    return Builder(source, options).Run();
}

}  // namespace quorvel::tabletools
