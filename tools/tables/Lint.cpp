/*
 * Builds the content, runs each rule family over the result and collects everything in one report,
 * which RunLint prints and turns into an exit code. The engine's resource folder is global state:
 * it points at the assets while the rules run and is put back afterwards.
 */
#include "tools/tables/Lint.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "tools/tables/ExitCode.h"
#include "tools/tables/LintRules.h"

namespace quorvel::tabletools {

using engine::Str;

LintReport LintContent(const std::filesystem::path& content, const std::filesystem::path& assets,
                       const LintOptions& options, std::vector<OutputFile>* tables) {
    const std::string previous = engine::Resources::Folder();
    engine::Resources::SetFolder(assets.string());
    // The rules ask the engine's own code (fonts, resources), which logs what it
    // cannot find; the findings say it instead.
    engine::Debug::Capture quiet;
    LintData data = ReadLintData(content, assets);
    LintReport report;
    // A finding has no field of its own, so the field name goes in front of the message: NodeType
    // and "bad name" become "NodeType: bad name".
    for (const Diagnostic& d : data.Build.Errors.Kept()) {
        report.Error(d.File, d.Line, d.Column, d.Field.empty() ? d.Message : Str(d.Field, ": ", d.Message));
    }
    // The build keeps a limited number of errors but counts all: 250 counted and 200 kept give a
    // note of 50.
    if (data.Build.Errors.Count() > data.Build.Errors.Kept().size()) {
        report.Note(Str(data.Build.Errors.Count() - data.Build.Errors.Kept().size(), " more build errors left out"));
    }
    LintStoryFlow(data, report);
    LintTriples(data, report);
    LintTexts(data, options.StrictTexts ? Severity::Error : kFallbackSeverity, report);
    LintAssets(data, report);
    LintIds(data, report);
    engine::Resources::SetFolder(previous);
    // Moved out only now, after the rules have read the data.
    if (tables) *tables = std::move(data.Build.Outputs);
    return report;
}

int RunLint(const std::filesystem::path& content, const std::filesystem::path& assets, std::ostream& out,
            std::ostream& err, const LintOptions& options) {
    LintReport report = LintContent(content, assets, options);
    for (const LintFinding& finding : report.Findings()) out << FormatFinding(finding) << "\n";
    const std::size_t errors = report.Count(Severity::Error);
    const std::size_t warnings = report.Count(Severity::Warning);
    err << "quorvel-tables lint: " << content.generic_string() << ": " << errors
        << (errors == 1 ? " error, " : " errors, ") << warnings << (warnings == 1 ? " warning\n" : " warnings\n");
    // Warnings alone do not fail the command.
    return errors > 0 ? kExitFailed : kExitOk;
}

}  // namespace quorvel::tabletools
