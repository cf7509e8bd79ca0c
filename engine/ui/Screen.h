#pragma once
// The screen the user interface is laid out on: its size in pixels and the part of it
// that no notch or rounded corner covers (pixels, Y up from the bottom-left).

#include "engine/render/Rect.h"

namespace engine {

struct Screen {
    int Width = 1080;
    int Height = 1960;
    Rect SafeArea{0, 0, 1080, 1960};

    // Width and height in pixels.
    Vector2 Size() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }

    // A screen of width × height pixels that nothing covers.
    static Screen Whole(int width, int height) {
        return {width, height, Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}};
    }
};

}  // namespace engine
