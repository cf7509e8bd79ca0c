#pragma once
// One check of the content sources for the live preview: the checker's findings and,
// when it found no error, the tables built from them.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/tables/Build.h"

namespace quorvel::preview {

struct ContentCheck {
    // The built table files; empty when there is an error.
    std::vector<tabletools::OutputFile> Tables;
    // Every error, as the checker prints it ("FILE:LINE:COLUMN: error: message").
    std::vector<std::string> Errors;

    bool Ok() const { return Errors.empty() && !Tables.empty(); }
};

// Runs the checker on the content folder with the resources of the assets folder.
// Warnings do not count: the tables of a content with warnings are good.
ContentCheck CheckContent(const std::filesystem::path& content, const std::filesystem::path& assets);

}  // namespace quorvel::preview
