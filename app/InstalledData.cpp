/*
 * Locates the read-only files relative to the executable, so an installed tree can be moved as a
 * whole.
 */
#include "app/InstalledData.h"

namespace quorvel {

std::optional<InstalledData> FindInstalledData(const std::filesystem::path& executable, std::string_view relative) {
    if (executable.empty() || relative.empty()) return std::nullopt;
    std::error_code error;
    const std::filesystem::path root = (executable.parent_path() / relative).lexically_normal();
    const std::filesystem::path data = root / "data";
    const std::filesystem::path resources = root / "assets";
    // Both folders must exist; a partial installation counts as none, and Run keeps its earlier
    // locations. Passing error makes a failed lookup read as false instead of throwing.
    if (!std::filesystem::is_directory(data, error) || !std::filesystem::is_directory(resources, error)) {
        return std::nullopt;
    }
    return InstalledData{data.string(), resources.string()};
}

std::filesystem::path RunningExecutable() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace quorvel
