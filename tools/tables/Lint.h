#pragma once
// The lint command: every problem of the content sources and the resources they name,
// in the form compilers use (docs/content.md lists the rules).

#include <filesystem>
#include <ostream>
#include <vector>

#include "tools/tables/Build.h"
#include "tools/tables/LintReport.h"

namespace quorvel::tabletools {

struct LintOptions {
    // A text missing in a language is an error instead of kFallbackSeverity: the
    // bundled content must be written in every language.
    bool StrictTexts = false;
};

// The content folder's findings: the build's errors, then each rule family's. The
// assets folder holds the resources (Resources' folder during the run). With tables,
// the built table files are moved there (none when the build failed).
LintReport LintContent(const std::filesystem::path& content, const std::filesystem::path& assets,
                       const LintOptions& options = {}, std::vector<OutputFile>* tables = nullptr);

// Prints every finding on out and a summary line on err; kExitFailed when there is an
// error, else kExitOk.
int RunLint(const std::filesystem::path& content, const std::filesystem::path& assets, std::ostream& out,
            std::ostream& err, const LintOptions& options = {});

}  // namespace quorvel::tabletools
