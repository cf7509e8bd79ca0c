#pragma once
// Compiles a folder of content sources into table files, in memory: one CSV per
// content record type (<TypeName>.csv), every one of them required, and the texts in
// Multilingual.csv, which give the twelve text tables.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/tables/Diagnostics.h"
#include "tools/tables/SourceTable.h"

namespace quorvel::tabletools {

// One table file to write: "<TypeName>.bytes" and its bytes.
struct OutputFile {
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

struct BuildOptions {
    // Every text must be written in every language: an empty cell or a missing
    // language column is an error. Without it (modders' content) such a text takes the
    // English text and the build warns.
    bool StrictTexts = false;
};

struct BuildResult {
    // The sixteen content tables in the registry's order, then the twelve text
    // tables; empty when there is any error.
    std::vector<OutputFile> Outputs;
    Diagnostics Errors;
    // Notes that do not fail the build, such as CSVs no table is built from and texts
    // that fall back to English.
    std::vector<std::string> Warnings;
    // Lines for the user: the texts' fallback counts.
    std::vector<std::string> Summary;
    // What was read of each source whose header was sound, errors or not: the
    // checker's rules walk it.
    SourceSet Tables;
};

// Reads and checks every source in the folder, then the references between tables.
// Files are named in errors as source / name, so a relative source gives relative
// names. Never throws for bad or missing data; reports it in Errors.
BuildResult BuildContent(const std::filesystem::path& source, const BuildOptions& options = {});

}  // namespace quorvel::tabletools
