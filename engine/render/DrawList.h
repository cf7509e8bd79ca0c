#pragma once
// What to draw in one frame, produced by the user-interface layer and drawn by a
// renderer. Coordinates are frame-buffer pixels, origin at the top-left, Y down.
// Commands are drawn in order, each over the ones before it.

#include <memory>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Picture.h"
#include "engine/render/Rect.h"

namespace engine {

enum class DrawKind {
    // Fills Destination with Tint.
    Solid,
    // Draws the Source pixels of Texture stretched over Destination, multiplied by Tint.
    Picture,
    // Draws Glyphs (coverage) at Destination's corner in Tint, unscaled.
    Glyphs,
    // Applies Effect with Amount to everything drawn so far inside Destination.
    Effect,
};

// Full-screen transition looks; Tint is the fade colour and Amount runs from 0 (none) to 1 (covered).
enum class ScreenEffect { FadeToColor, Lighten, Greyscale, Dissolve };

struct DrawCommand {
    DrawKind Kind = DrawKind::Solid;
    Rect Destination;
    // Only pixels inside Clip are touched.
    Rect Clip;
    Color Tint;
    std::shared_ptr<const Picture> Texture;
    Rect Source;
    std::shared_ptr<const AlphaMask> Glyphs;
    ScreenEffect Effect = ScreenEffect::FadeToColor;
    float Amount = 0;
    // Set by a renderer on the commands it keeps from a frame it drew: Texture's file had
    // not arrived then (Picture::IsWaiting), so it drew nothing of it.
    bool TextureWaited = false;
};

class DrawList {
public:
    // Forgets every command (keeps the memory for the next frame).
    void Clear() { commands_.clear(); }
    // Appends a command, drawn over those before it.
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    // The commands in drawing order, and how many.
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
