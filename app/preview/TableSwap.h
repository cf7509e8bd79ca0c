#pragma once
// Puts freshly built tables in the place of the loaded ones while the game runs.

#include <vector>

#include "tools/tables/Build.h"

namespace quorvel::preview {

// For each built file: empties its table in the registry and reads the file into it
// with the game's own reader. Text tables are replaced only when they were loaded
// (the current language's); the others load from the data folder when asked for.
// Returns the number of tables replaced.
int ReplaceTables(const std::vector<tabletools::OutputFile>& tables);

}  // namespace quorvel::preview
