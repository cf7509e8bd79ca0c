#include "engine/scene/Assets.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/LateFiles.h"
#include "engine/io/Resources.h"
#include "engine/render/PictureFile.h"

namespace engine {

namespace {

// A picture is kept while something shows it: a scene's pictures go with the scene and
// are read again when they are next needed. A path without a readable picture is
// remembered as such, so it is reported once.
struct LoadedPicture {
    std::weak_ptr<const Picture> Kept;
    bool Missing = false;
};

std::map<std::string, LoadedPicture>& LoadedPictures() {
    static std::map<std::string, LoadedPicture> loaded;
    return loaded;
}

// By picture; a sprite keeps its picture, so an entry whose sprite is gone may name a
// newer picture at the same address and is made again.
std::map<const Picture*, std::weak_ptr<const Sprite>>& LoadedSprites() {
    static std::map<const Picture*, std::weak_ptr<const Sprite>> sprites;
    return sprites;
}

std::string KeyOf(std::string_view path) { return Resources::Folder() + "|" + std::string(path); }

}  // namespace

std::shared_ptr<const Picture> LoadPicture(std::string_view path) {
    auto& loaded = LoadedPictures();
    std::string key = KeyOf(path);
    LoadedPicture& entry = loaded[key];
    if (entry.Missing) return nullptr;
    if (auto kept = entry.Kept.lock()) return kept;
    std::shared_ptr<Picture> picture;
    if (auto file = Resources::Locate(path, {".png", ".jpg", ".jpeg"})) {
        picture = LoadPictureFileDeferred(*file);
        if (picture) picture->Name = std::string(path);
    } else if (auto late = LateFiles::Want(path, {".png"}); late && late->Width > 0 && late->Height > 0) {
        const std::string where = Resources::Folder() + "/" + late->File;
        picture = LoadLatePictureFile(where, std::move(late));
        picture->Name = std::string(path);
    } else {
        Debug::LogWarning(Str("No picture at resource path ", path));
    }
    entry.Kept = picture;
    entry.Missing = !picture;
    return picture;
}

std::shared_ptr<const Sprite> LoadSprite(std::string_view path) {
    auto picture = LoadPicture(path);
    if (!picture) return nullptr;
    auto& kept = LoadedSprites()[picture.get()];
    auto sprite = kept.lock();
    if (!sprite || sprite->Texture != picture) {
        sprite = Sprite::FromPicture(picture);
        kept = sprite;
    }
    return sprite;
}

void ForgetPicture(std::string_view path) {
    auto& loaded = LoadedPictures();
    auto found = loaded.find(KeyOf(path));
    if (found == loaded.end()) return;
    if (auto picture = found->second.Kept.lock()) LoadedSprites().erase(picture.get());
    loaded.erase(found);
}

}  // namespace engine
