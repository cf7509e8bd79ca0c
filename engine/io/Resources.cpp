/*
 * Turns resource paths into files below one process-wide folder and reads text assets from them.
 * LoadText goes through Locate, and Locate turns away what IsSafePath refuses before it touches
 * the disk. The folder is looked up afresh on each call, so SetFolder and ApplyEnvironment affect
 * later lookups only, and whichever set it last wins.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

#ifndef QUORVEL_DEFAULT_RESOURCES_DIR
#define QUORVEL_DEFAULT_RESOURCES_DIR "assets"
#endif

namespace engine {
namespace {

std::string& Folder_() {
    static std::string folder = QUORVEL_DEFAULT_RESOURCES_DIR;
    return folder;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Runs when start equals the size too, so that a trailing slash is caught: for "a/" the second
    // round begins at 2 and finds an empty part.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

const std::string& Resources::Folder() { return Folder_(); }

void Resources::SetFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Folder_() = std::move(folder);
}

void Resources::ApplyEnvironment() {
    const char* value = std::getenv("QUORVEL_RESOURCES_DIR");
    if (value && *value) SetFolder(value);
}

std::optional<std::string> Resources::Locate(std::string_view path,
                                             std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    for (std::string_view extension : extensions) {
        std::string file = Folder_() + "/" + std::string(path) + std::string(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path, {".txt", ".json", ".bytes"});
    if (!file) {
        Debug::LogWarning(Str("No text asset at resource path ", path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed without end of file and ends here.
    // An empty file passes and gives an empty string rather than nothing.
    if (!in && !in.eof()) {
        Debug::LogWarning(Str("Cannot read text asset ", *file));
        return std::nullopt;
    }
    return text.str();
}

}  // namespace engine
