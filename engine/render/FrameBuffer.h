#pragma once
// An opaque RGBA image that a renderer draws into, top row first.

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/PixelRect.h"

namespace engine {

class FrameBuffer {
public:
    // An empty buffer, or one of a size (content undefined until Clear).
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { Resize(width, height); }

    // Changes the size; the content is undefined until the next Clear.
    void Resize(int width, int height);
    // Fills every pixel with the colour (opaque).
    void Clear(Color color);
    // Fills the pixels of an area (cut to the buffer) with the colour (opaque).
    void Clear(Color color, const PixelRect& area);
    // The whole buffer as a pixel rectangle.
    PixelRect Bounds() const { return {0, 0, width_, height_}; }

    // Size in pixels and the pixels, four bytes each, row after row.
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t* Data() { return pixels_.data(); }
    const std::uint8_t* Data() const { return pixels_.data(); }
    // Red, green, blue and alpha (0–255) of one pixel, packed as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
