/*
 * Checks, reads and deletes legacy files, turning file system failures into return values.
 */
#include "game/state/LegacyFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace quorvel {

bool LegacyFileExists(const std::string& path) {
    std::error_code code;
    // With the error code, a failed query reads as false instead of throwing.
    return std::filesystem::is_regular_file(path, code);
}

std::optional<std::string> ReadLegacyFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Tests the input stream because inserting an empty file marks only the output as failed.
    if (!in || in.bad()) {
        engine::Debug::LogError(engine::Str("Cannot read ", path));
        return std::nullopt;
    }
    return text.str();
}

bool DeleteLegacyFile(const std::string& path) {
    std::error_code code;
    // An already absent file sets no error.
    std::filesystem::remove(path, code);
    if (code) engine::Debug::LogError(engine::Str("Cannot delete ", path, ": ", code.message()));
    return !code;
}

}  // namespace quorvel
