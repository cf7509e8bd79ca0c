#pragma once
// Where an installed game finds its read-only files: under its own install prefix, at
// the same place relative to the executable wherever the prefix is (/usr/games/quorvel
// reads /usr/share/games/quorvel; a copy installed under /opt/x or unpacked into a
// scratch root reads its own). A build tree has no such folder and keeps the folders
// compiled into it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct InstalledData {
    // The compiled tables (the data folder).
    std::string Data;
    // Pictures, templates, font descriptors and sounds (the resources folder).
    std::string Resources;
};

// The folders beside an executable at `executable`, `relative` (as "../share/games/quorvel")
// being the way from the executable's folder to the installed data; nothing when that
// folder or either of its two parts is missing.
std::optional<InstalledData> FindInstalledData(const std::filesystem::path& executable, std::string_view relative);

// The path of the running executable, links resolved; empty when the system cannot say.
std::filesystem::path RunningExecutable();

}  // namespace quorvel
