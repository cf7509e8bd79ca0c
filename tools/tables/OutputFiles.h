#pragma once
// Writing built tables into the data folder so that no reader ever sees a half-written
// table, and tables whose bytes did not change keep their file and timestamp.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/tables/Build.h"

namespace quorvel::tabletools {

struct WriteSummary {
    int Written = 0;    // files replaced or created
    int Unchanged = 0;  // files that already held the same bytes and were left alone
    std::string Error;  // empty on success
};

// Creates the folder if missing, writes every changed file to a temporary file beside
// its target and, once all of them are written, renames each over its target. When a
// temporary file cannot be written, the temporary files are removed and no target is
// touched. Returns what happened; IO failures are reported in Error, never thrown.
WriteSummary WriteOutputs(const std::filesystem::path& folder, const std::vector<OutputFile>& files);

}  // namespace quorvel::tabletools
