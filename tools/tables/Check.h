#pragma once
// The check command: loads table files as the game does and tells what it got.

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::tabletools {

// For each file, in order: loads it as the game does (its type from the file name)
// and prints the loader's completion line, "<Type> Complete : <count>, <bytes>", on
// out. The loader's other messages and read failures go to err. Returns kExitUsage,
// checking nothing, when a file name names no table type; kExitFailed when any file
// is missing, unreadable or malformed; else kExitOk.
int RunCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace quorvel::tabletools
