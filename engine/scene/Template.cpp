/*
 * Reads templates from JSON files and keeps them for the rest of the run. Load is the single way
 * in: LoadAll only finds the files, turns them into resource paths and calls Load for each, so
 * both share one cache.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

Template::Template(std::string path, nlohmann::json root) : path_(std::move(path)), root_(std::move(root)) {
    std::size_t slash = path_.rfind('/');
    // "Prefabs/Panel" has its last slash at 7, so the name is the text from 8, "Panel"; a path
    // without a slash is its own name.
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Template>> loaded;
    // The folder is part of the key, so the same path under another resources folder is loaded
    // afresh.
    std::string key = Resources::Folder() + "|" + std::string(path);
    if (auto found = loaded.find(key); found != loaded.end()) return found->second;
    std::shared_ptr<const Template> result;
    if (!Resources::Locate(path, {".json"})) {
        Debug::LogWarning(Str("No template at resource path ", path));
    } else if (auto text = Resources::LoadText(path)) {
        // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
        nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            Debug::LogWarning(Str("Template ", path, " is not a JSON object"));
        } else {
            result = std::make_shared<Template>(std::string(path), std::move(root));
        }
    }
    // Failures are stored as null too, so a bad path is logged once and not tried again.
    loaded.emplace(std::move(key), result);
    return result;
}

std::vector<std::shared_ptr<const Template>> Template::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<const Template>> result;
    std::filesystem::path base = std::filesystem::path(Resources::Folder()) / std::string(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) {
        Debug::LogWarning(Str("No template folder at resource path ", folder));
        return result;
    }
    std::filesystem::recursive_directory_iterator it(base, error), end;
    for (; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        // Gives the form Load expects: "Prefabs/Panel.json" under the folder becomes
        // "Prefabs/Panel", with forward slashes on every platform.
        std::string relative = std::filesystem::relative(it->path(), Resources::Folder(), error).replace_extension().generic_string();
        if (auto loaded = Load(relative)) result.push_back(std::move(loaded));
    }
    // Directory order is unspecified; comparing paths when names are equal makes the result
    // repeatable.
    std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return a->Name() != b->Name() ? a->Name() < b->Name() : a->Path() < b->Path();
    });
    return result;
}

}  // namespace engine
