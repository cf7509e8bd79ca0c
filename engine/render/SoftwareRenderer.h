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
    // The same, touching only the pixels of area: they end exactly as a whole Render
    // leaves them, and every other pixel keeps its value.
    void Render(const DrawList& list, FrameBuffer& target, Color background, const PixelRect& area) const;
    // Draws one command over what the buffer holds (inside limit only).
    void Draw(const DrawCommand& command, FrameBuffer& target) const;
    void Draw(const DrawCommand& command, FrameBuffer& target, const PixelRect& limit) const;
    // The pixels the command may change in the buffer (empty when none).
    static PixelRect Touched(const DrawCommand& command, const FrameBuffer& target);
};

}  // namespace engine
