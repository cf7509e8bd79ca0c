#pragma once
// Lays a label's text out in lines: colour markup, fallback faces for glyphs the
// primary face lacks, shaping by script, and wrapping at the width by the Unicode line
// breaking rules. The same layout gives the preferred sizes and what is drawn, so the
// two always agree. Units are the label's layout units; the font size is in them too.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/text/Font.h"

namespace engine {

// Where the text block sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    std::shared_ptr<const Font> TextFont;
    float FontSize = 14;
    // Multiplies the face's line distance.
    float LineSpacing = 1;
    // Whether colour markup is interpreted (else it shows as typed).
    bool RichText = true;
    // The colour of text outside every colour tag.
    Color BaseColor{0, 0, 0, 1};

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// A stretch of one line in one face, colour and script.
struct TextRun {
    std::string Text;
    std::size_t Face = 0;
    std::string Script;
    Color RunColor;
    // Left edge from the line's start, and advance width.
    float X = 0;
    float Width = 0;
};

struct TextLine {
    std::vector<TextRun> Runs;
    // Width without trailing spaces.
    float Width = 0;
    // Distance from the top of the block to the top of the line.
    float Top = 0;
};

struct TextLayout {
    std::vector<TextLine> Lines;
    // Widest line.
    float Width = 0;
    // Widest hard line whole: the Width of the text unwrapped, whatever the width it
    // was wrapped at (every hard line is measured whole before it is broken).
    float UnwrappedWidth = 0;
    // Number of lines × line height (0 for an empty text).
    float Height = 0;
    float LineHeight = 0;
    // Distance from a line's top to its baseline.
    float Ascent = 0;
    // Whether a hard line was broken to fit the width. A layout without such breaks is
    // the very layout of the text unwrapped.
    bool SoftBreaks = false;
    // Whether no line broken from a hard line could be wider than the hard line whole
    // (every stretch shaped, no glyph moving the pen back). Then the layout unwrapped is
    // also the layout at every width that holds its widest line (see HoldsUnbroken).
    bool WholeLinesWidest = false;
};

// Lays text out; wrapWidth <= 0 (or infinite) keeps every line whole. A missing font
// gives an empty layout.
TextLayout LayOutText(std::string_view text, const TextSettings& settings, float wrapWidth);

// Whether LayOutText at wrapWidth gives the unwrapped layout again: no hard line of it
// needs a break at that width.
bool HoldsUnbroken(const TextLayout& unwrapped, float wrapWidth);

}  // namespace engine
