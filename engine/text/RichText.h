#pragma once
// Colour markup in label texts: <color=name>…</color>, <color=#rrggbb>…</color> and
// <color=#rrggbbaa>…</color>, nestable. A tag that is never closed (or a closing tag
// that was never opened) is not markup: it shows as text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

// A stretch of the plain text drawn in one colour.
struct ColorSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;
    Color Value;
};

struct RichText {
    // The text without markup, as UTF-8.
    std::string Plain;
    // Coloured stretches of Plain in byte offsets, innermost tag last; text outside
    // every span takes the label's own colour.
    std::vector<ColorSpan> Spans;
};

// Strips the colour markup from text and records where each colour applies.
RichText ParseRichText(std::string_view text);
// A colour from a name (red, green, white, black, orange, yellow, blue, grey, lime, …)
// or #rgb, #rrggbb, #rrggbbaa; nothing when neither.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
