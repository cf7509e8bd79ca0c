#pragma once
// Pictures by resource path ("Thumbnail/{0}" filled in): PNG (or JPEG) files under the
// resources folder, shared while anything holds them and read again after. A PNG's
// pixels are decoded when it is first drawn. A missing or unreadable picture is logged
// once and gives nullptr, which images draw as their plain colour. A picture whose file
// is still to arrive (LateFiles.h) has its size at once and draws nothing until it comes.

#include <memory>
#include <string_view>

#include "engine/render/Picture.h"

namespace engine {

// The picture at a resource path, or nullptr (logged).
std::shared_ptr<const Picture> LoadPicture(std::string_view path);
// A sprite of the whole picture at a resource path, or nullptr (logged).
std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
// Drops the picture at a resource path of the current resources folder (and its
// sprite) from the loaded ones, so the next load reads the file again. Images that
// hold it keep showing it until they are given a picture again.
void ForgetPicture(std::string_view path);

}  // namespace engine
