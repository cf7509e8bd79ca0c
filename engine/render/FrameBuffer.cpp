/*
 * Stores the image as one block of rows without padding, so the pixel at x, y starts at byte (y *
 * width + x) * 4. Resize sets the block's size, and filling and reading both work out their
 * offsets from the same width.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Clamping comes first because a value over 255 would not fit the byte; 0.5 gives 127.5, rounded
// to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

void FrameBuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
}

void FrameBuffer::Clear(Color color) { Clear(color, Bounds()); }

void FrameBuffer::Clear(Color color, const PixelRect& area) {
    // Cutting first keeps the offsets below inside the block; an area from -5 to 10 in a buffer 8
    // wide becomes 0 to 8.
    const PixelRect cut = PixelRect::Intersect(area, Bounds());
    if (cut.IsEmpty()) return;
    const std::uint8_t pixel[4] = {ToByte(color.R), ToByte(color.G), ToByte(color.B), 255};
    const std::size_t rowBytes = static_cast<std::size_t>(cut.X1 - cut.X0) * 4;
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::uint8_t* first = pixels_.data() + static_cast<std::size_t>(cut.Y0) * stride + static_cast<std::size_t>(cut.X0) * 4;
    // One row is filled pixel by pixel, the others are copies of it.
    for (std::size_t i = 0; i < rowBytes; i += 4) std::memcpy(first + i, pixel, 4);
    for (int y = cut.Y0 + 1; y < cut.Y1; ++y) {
        std::memcpy(first + static_cast<std::size_t>(y - cut.Y0) * stride, first, rowBytes);
    }
}

std::uint32_t FrameBuffer::PixelAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
