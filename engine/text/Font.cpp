#include "engine/text/Font.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    const char* value = std::getenv("QUORVEL_FONT_DIRS");
    std::string list = value && *value ? value : "/usr/share/fonts:/usr/local/share/fonts";
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        std::string folder = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!folder.empty()) folders.push_back(folder);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return folders;
}

// Every font file under the font folders by its file name, the first found winning.
const std::unordered_map<std::string, std::string>& FontFileIndex() {
    static const std::unordered_map<std::string, std::string> index = [] {
        std::unordered_map<std::string, std::string> files;
        for (const std::string& folder : FontFolders()) {
            std::error_code error;
            std::filesystem::recursive_directory_iterator it(folder, error), end;
            for (; !error && it != end; it.increment(error)) {
                if (it->is_regular_file(error)) files.emplace(it->path().filename().string(), it->path().string());
            }
        }
        return files;
    }();
    return index;
}

// Faces are shared between fonts that name the same file, so each file is parsed once.
std::shared_ptr<FontFace> SharedFace(const std::string& file, long index) {
    static std::map<std::pair<std::string, long>, std::shared_ptr<FontFace>> faces;
    auto& face = faces[{file, index}];
    if (!face) face = std::make_shared<FontFace>(file, index);
    return face;
}

std::shared_ptr<const Font> Parse(std::string_view resourcePath, const std::string& text) {
    nlohmann::json descriptor = nlohmann::json::parse(text, nullptr, false);
    if (descriptor.is_discarded() || !descriptor.is_object() || !descriptor["Faces"].is_array()) {
        Debug::LogWarning(Str("Font descriptor ", resourcePath, " is not an object with a \"Faces\" list"));
        return nullptr;
    }
    std::vector<std::shared_ptr<FontFace>> faces;
    for (const auto& entry : descriptor["Faces"]) {
        if (!entry.is_object() || !entry.contains("File") || !entry["File"].is_string()) {
            Debug::LogWarning(Str("Font descriptor ", resourcePath, ": a face without a \"File\" is skipped"));
            continue;
        }
        std::string file = FindFontFile(entry["File"].get<std::string>());
        if (file.empty()) {
            Debug::LogWarning(Str("Font descriptor ", resourcePath, ": no font file ", entry["File"].get<std::string>()));
            continue;
        }
        long index = 0;
        if (entry.contains("Index")) {
            const nlohmann::json& given = entry["Index"];
            if (given.is_number_integer() && given.get<std::int64_t>() >= 0 &&
                given.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
                index = static_cast<long>(given.get<std::int64_t>());
            } else {
                Debug::LogWarning(Str("Font descriptor ", resourcePath, ": the \"Index\" of ", entry["File"].get<std::string>(),
                                      " is not a face number; the first face is used"));
            }
        }
        auto face = SharedFace(file, index);
        if (face->IsUsable()) faces.push_back(std::move(face));
    }
    if (faces.empty()) {
        Debug::LogWarning(Str("Font ", resourcePath, " has no usable face"));
        return nullptr;
    }
    return std::make_shared<Font>(std::string(resourcePath), std::move(faces));
}

}  // namespace

std::string FindFontFile(std::string_view name) {
    std::filesystem::path path{std::string(name)};
    std::error_code error;
    if (path.is_absolute()) return std::filesystem::is_regular_file(path, error) ? path.string() : "";
    const auto& index = FontFileIndex();
    auto found = index.find(path.filename().string());
    return found == index.end() ? "" : found->second;
}

Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces)
    : name_(std::move(name)), faces_(std::move(faces)) {}

std::size_t Font::FaceFor(char32_t codePoint) const {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i]->Provides(codePoint)) return i;
    }
    return 0;
}

std::shared_ptr<const Font> Font::Load(std::string_view resourcePath) {
    static std::unordered_map<std::string, std::shared_ptr<const Font>> loaded;
    std::string key = Resources::Folder() + "|" + std::string(resourcePath);
    auto found = loaded.find(key);
    if (found != loaded.end()) return found->second;
    std::shared_ptr<const Font> font;
    if (auto file = Resources::Locate(resourcePath, {".json"})) {
        if (auto text = Resources::LoadText(resourcePath)) font = Parse(resourcePath, *text);
    } else {
        Debug::LogWarning(Str("No font at resource path ", resourcePath));
    }
    // A missing font is remembered too, so that it is reported once.
    loaded.emplace(std::move(key), font);
    return font;
}

}  // namespace engine
