#pragma once
// What a graphic needs to add itself to the frame's draw list: where its object lies on
// the screen and the clip rectangle of the masks above it.

#include "engine/render/DrawList.h"
#include "engine/ui/RectMath.h"

namespace engine {

struct DrawContext {
    DrawList* List = nullptr;
    // Screen height in pixels, to turn layout space (Y up) into frame space (Y down).
    float ScreenHeight = 0;
    // Frame-space pixels that may be touched.
    Rect Clip;
    // The object's space to the screen.
    Transform2D World;
    // The object's rectangle in its own space.
    Rect Local;

    // A screen rectangle (Y up) in frame space (Y down).
    Rect ToFrame(const Rect& screen) const { return {screen.X, ScreenHeight - screen.YMax(), screen.Width, screen.Height}; }
    // A rectangle of the object's own space in frame space.
    Rect LocalToFrame(const Rect& local) const { return ToFrame(World.Apply(local)); }
};

}  // namespace engine
