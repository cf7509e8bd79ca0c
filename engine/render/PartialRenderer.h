#pragma once
// Keeps a frame buffer up to date by redrawing only what changed since the frame it
// drew last. It compares the new draw list with the last one: commands that match at
// the start and at the end of both lists are the same drawing; the pixels that the
// other commands (old and new) touch are cleared and drawn again with every command
// cut to them. A pixel outside them is covered by the same commands in the same
// order in both frames, so the result equals drawing the whole frame again.

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

class PartialRenderer {
public:
    // At most this many separate rectangles are redrawn; more are merged.
    static constexpr std::size_t MaxRegions = 4;

    // Brings target to the frame of list on background and returns the rectangles
    // redrawn (none when nothing changed). The whole buffer is drawn the first time,
    // after Invalidate, and when the buffer, its size or the background changed; the
    // buffer must not be drawn into by anything else in between.
    const std::vector<PixelRect>& Render(const DrawList& list, FrameBuffer& target, Color background);
    // The next Render draws the whole buffer.
    void Invalidate() { valid_ = false; }
    // The rectangles of the last Render.
    const std::vector<PixelRect>& Redrawn() const { return redrawn_; }

    // The rectangles that must be redrawn when the frame of previous becomes that of
    // next in a buffer of bounds (merged to at most MaxRegions), for tools and tests.
    static std::vector<PixelRect> Changes(const std::vector<DrawCommand>& previous,
                                          const std::vector<DrawCommand>& next, const FrameBuffer& target);

private:
    SoftwareRenderer renderer_;
    std::vector<DrawCommand> previous_;
    std::vector<PixelRect> redrawn_;
    const FrameBuffer* target_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    Color background_;
    bool valid_ = false;
};

// Whether two commands draw the same pixels (pictures and glyphs compared by identity:
// the last list holds them, so a new one cannot take an old one's place).
bool SameDrawing(const DrawCommand& a, const DrawCommand& b);

}  // namespace engine
