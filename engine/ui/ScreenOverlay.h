#pragma once
// Something drawn over every canvas, across the whole screen (the screen transitions).
// Overlays register with the user-interface system while they are enabled.

#include "engine/render/DrawList.h"

namespace engine {

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    // Adds commands covering the screen of the given size in pixels.
    virtual void DrawOverlay(DrawList& list, Vector2 screenSize) const = 0;
};

}  // namespace engine
