/*
 * Runs the linter with table output turned on and sorts the outcome so that exactly one list is
 * filled, Errors or Tables.
 */
#include "app/preview/ContentCheck.h"

#include "tools/tables/Lint.h"

namespace quorvel::preview {

ContentCheck CheckContent(const std::filesystem::path& content, const std::filesystem::path& assets) {
    ContentCheck check;
    const tabletools::LintReport report = tabletools::LintContent(content, assets, {}, &check.Tables);
    for (const tabletools::LintFinding& finding : report.Findings()) {
        if (finding.Level == tabletools::Severity::Error) check.Errors.push_back(tabletools::FormatFinding(finding));
    }
    if (!check.Errors.empty()) check.Tables.clear();
    // Without this text a run that built nothing would fail Ok() with no reason to show.
    if (check.Errors.empty() && check.Tables.empty()) check.Errors.push_back(content.generic_string() + ": no tables were built");
    return check;
}

}  // namespace quorvel::preview
