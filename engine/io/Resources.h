#pragma once
// The resources folder: templates, pictures, sounds, fonts and text assets, addressed
// by resource paths without extension ("Data/TimelineUIInfo", "Sounds/knock"). Chosen
// once at start-up: a flag, else QUORVEL_RESOURCES_DIR, else the source tree's assets/.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static const std::string& Folder();
    static void SetFolder(std::string folder);
    // Applies QUORVEL_RESOURCES_DIR when it is set; a flag given later overrides it.
    static void ApplyEnvironment();

    // Whether a path stays inside the folder: relative, no "..", "." or empty parts.
    static bool IsSafePath(std::string_view path);
    // The file a resource path names with one of the extensions (tried in order), or
    // nothing. Paths that climb out of the folder ("..", a leading "/") name nothing.
    static std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> extensions);

    // A text asset: the first of path.txt, path.json, path.bytes that exists, whole.
    // Nothing (and a warning in the log) when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
