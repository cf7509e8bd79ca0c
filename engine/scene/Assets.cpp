#include "engine/scene/Assets.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/render/PictureFile.h"

namespace engine {

std::shared_ptr<const Picture> LoadPicture(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Picture>> loaded;
    std::string key = Resources::Folder() + "|" + std::string(path);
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
    static std::map<const Picture*, std::shared_ptr<const Sprite>> sprites;
    auto picture = LoadPicture(path);
    if (!picture) return nullptr;
    auto& sprite = sprites[picture.get()];
    if (!sprite) sprite = Sprite::FromPicture(picture);
    return sprite;
}

}  // namespace engine
