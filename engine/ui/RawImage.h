#pragma once
// A picture drawn stretched over the rectangle (the part UvRect selects, in 0–1 with
// Y up), multiplied by the colour; without a picture the rectangle is filled.

#include <memory>

#include "engine/render/Picture.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    std::shared_ptr<const Picture> Texture;
    Rect UvRect{0, 0, 1, 1};

    void Populate(DrawContext& context) const override;
};

}  // namespace engine
