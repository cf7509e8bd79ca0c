#pragma once
// Plain file operations on the legacy save folder (GameData::DataPath).

#include <optional>
#include <string>

namespace quorvel {

// True when a regular file is at the path.
bool LegacyFileExists(const std::string& path);
// The whole file as text; nothing, with an error in the log, when it cannot be read.
std::optional<std::string> ReadLegacyFile(const std::string& path);
// Deletes the file; false, with an error in the log, when that fails.
bool DeleteLegacyFile(const std::string& path);

}  // namespace quorvel
