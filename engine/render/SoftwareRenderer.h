#pragma once
// Draws a draw list into a frame buffer on the processor: solid quads, pictures
// (bilinear, straight alpha blended over), glyph coverage and full-screen effects.
// Both backends draw through it, so a headless frame equals a windowed one.

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"

namespace engine {

class SoftwareRenderer {
public:
    // Clears the buffer to the background colour and draws every command in order.
    void Render(const DrawList& list, FrameBuffer& target, Color background = {0, 0, 0, 1}) const;
    // Draws one command over what the buffer holds.
    void Draw(const DrawCommand& command, FrameBuffer& target) const;
};

}  // namespace engine
