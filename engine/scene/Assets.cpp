#include "engine/scene/Assets.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/render/PictureFile.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const Picture>>& LoadedPictures() {
    static std::map<std::string, std::shared_ptr<const Picture>> loaded;
    return loaded;
}

std::map<const Picture*, std::shared_ptr<const Sprite>>& LoadedSprites() {
    static std::map<const Picture*, std::shared_ptr<const Sprite>> sprites;
    return sprites;
}

std::string KeyOf(std::string_view path) { return Resources::Folder() + "|" + std::string(path); }

}  // namespace

std::shared_ptr<const Picture> LoadPicture(std::string_view path) {
    auto& loaded = LoadedPictures();
    std::string key = KeyOf(path);
    if (auto found = loaded.find(key); found != loaded.end()) return found->second;
    std::shared_ptr<Picture> picture;
    if (auto file = Resources::Locate(path, {".png", ".jpg", ".jpeg"})) {
        picture = LoadPictureFile(*file);
        if (picture) picture->Name = std::string(path);
    } else {
        Debug::LogWarning(Str("No picture at resource path ", path));
    }
    loaded.emplace(std::move(key), picture);
    return picture;
}

std::shared_ptr<const Sprite> LoadSprite(std::string_view path) {
    auto picture = LoadPicture(path);
    if (!picture) return nullptr;
    auto& sprite = LoadedSprites()[picture.get()];
    if (!sprite) sprite = Sprite::FromPicture(picture);
    return sprite;
}

void ForgetPicture(std::string_view path) {
    auto& loaded = LoadedPictures();
    auto found = loaded.find(KeyOf(path));
    if (found == loaded.end()) return;
    // The sprite holds the picture, so its key cannot name a newer picture meanwhile.
    LoadedSprites().erase(found->second.get());
    loaded.erase(found);
}

}  // namespace engine
