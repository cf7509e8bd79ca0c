#pragma once
// Pixels in memory: a picture loaded from a PNG (RGBA, straight alpha, top row first),
// an alpha mask of rasterised glyphs, and a sprite: a region of a picture with optional
// borders for nine-slice drawing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

struct LateFile;

struct Picture {
    // Fills pixels with Width × Height × 4 bytes; false when it cannot (it logs why).
    using Decoder = std::function<bool(std::vector<std::uint8_t>& pixels)>;

    int Width = 0;
    int Height = 0;
    // Width × Height × 4 bytes: red, green, blue, alpha. A deferred picture has none
    // until Data() is first called; readers of any picture go through Data().
    mutable std::vector<std::uint8_t> Pixels;
    // The resource path it was loaded from, for log messages.
    std::string Name;

    // True when it has no pixels.
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    // The pixels, decoded first if the picture was deferred (a decode that fails leaves
    // the picture transparent).
    const std::uint8_t* Data() const;
    // Whether the pixels are still to be decoded.
    bool IsDeferred() const { return static_cast<bool>(decode_); }
    // Whether its file has still to arrive (LateFiles.h): it draws nothing till then,
    // and its size holds the layout meanwhile.
    bool IsWaiting() const;
    // A picture of one colour (components 0–255).
    static std::shared_ptr<Picture> Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                           std::uint8_t a = 255);
    // A picture of a known size whose pixels are decoded when they are first read: what
    // is never drawn never takes its memory or its decoding time.
    static std::shared_ptr<Picture> Deferred(int width, int height, Decoder decode);
    // A deferred picture whose file is still to arrive: its pixels are transparent until
    // the file is present, then decoded when they are next read.
    static std::shared_ptr<Picture> Late(int width, int height, std::shared_ptr<const LateFile> file, Decoder decode);

private:
    mutable Decoder decode_;
    std::shared_ptr<const LateFile> late_;
};

struct AlphaMask {
    int Width = 0;
    int Height = 0;
    // Width × Height coverage values, top row first.
    std::vector<std::uint8_t> Coverage;
};

// Left, bottom, right and top borders in pixels that stay unscaled in sliced drawing.
struct SpriteBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    // True when nothing is sliced.
    bool IsZero() const { return Left == 0 && Bottom == 0 && Right == 0 && Top == 0; }
};

struct Sprite {
    std::shared_ptr<const Picture> Texture;
    // The sprite's pixels within the texture, Y down from the top row.
    Rect Region;
    SpriteBorder Border;

    // A sprite covering the whole picture; nullptr for a missing or empty picture.
    static std::shared_ptr<Sprite> FromPicture(std::shared_ptr<const Picture> picture);
    // Size of the sprite in pixels, which is its native size in layout units.
    Vector2 NativeSize() const { return {Region.Width, Region.Height}; }
};

}  // namespace engine
