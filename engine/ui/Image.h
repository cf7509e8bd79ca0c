#pragma once
// A sprite drawn in the rectangle, multiplied by the colour: stretched, fitted without
// distortion (PreserveAspect), or nine-sliced by the sprite's borders. Without a sprite
// the rectangle is filled with the colour.

#include <memory>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced };

class Image final : public Graphic {
public:
    // The sprite drawn; nullptr fills the rectangle with the colour.
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;

    // Sizes the rectangle to the sprite's size in pixels (nothing without a sprite).
    void SetNativeSize();
    void Populate(DrawContext& context) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
