#pragma once
// Fills the game's table registry from table files, with the loader the game uses.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/tables/Build.h"

namespace quorvel::tabletools {

// Empties the registry and reads every content table of the folder into it
// (<Type>.bytes) and the English texts. A file that is missing or malformed is
// an error in errors (one line each); the records read stay. False on any error.
bool LoadTableFolder(const std::filesystem::path& folder, std::vector<std::string>& errors);

// The same from a build's outputs, in memory.
void LoadBuiltTables(const std::vector<OutputFile>& outputs);

}  // namespace quorvel::tabletools
