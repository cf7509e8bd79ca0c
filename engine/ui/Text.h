#pragma once
// A text label: a font by resource path, a size in layout units, a colour, an
// alignment, wrapping at the rectangle's width, and colour markup. Its preferred width
// is the text's unwrapped width and its preferred height the height of the text
// wrapped at the current width, both from the very layout that is drawn.
//
// With best fit on, a label whose text does not fit its rectangle on one line at its
// font size is drawn smaller, down to MinFontSize; a text too long even then wraps at
// that size.

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextWrap { Wrap, Overflow };

class Text final : public Graphic {
public:
    // A label in dark grey, 40 units high, wrapping, with colour markup on.
    Text();

    // The text (with markup); setting it lays the label out again.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The font; nullptr draws nothing.
    const std::shared_ptr<const Font>& GetFont() const { return font_; }
    // Sets the font; nullptr draws nothing.
    void SetFont(std::shared_ptr<const Font> font);
    // Loads and sets the font at a resource path (nothing drawn when it is missing).
    void SetFont(std::string_view resourcePath);
    // Size, line spacing and markup; each change lays the label out again.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return richText_; }
    void SetRichText(bool rich);
    // Best fit: shrink to fit one line (not below MinFontSize), then wrap.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool bestFit);
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size);
    // The size the text is laid out and drawn at: FontSize, or less with best fit.
    float DrawnFontSize() const;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    TextWrap HorizontalWrap = TextWrap::Wrap;

    // Width of the text on one line per hard line break (its widest line). A wrapping
    // label with a width reads it from the layout at that width, which it draws anyway.
    float PreferredWidth() const;
    // Height of the text wrapped at the rectangle's current width.
    float PreferredHeight() const;
    // The layout drawn at the rectangle's current width.
    const TextLayout& Layout() const;

    void Populate(DrawContext& context) const override;

private:
    TextSettings Settings(float size) const;
    const TextLayout& LayoutAt(float wrapWidth, bool unwrapped) const;
    void Invalidate();

    std::string text_;
    std::shared_ptr<const Font> font_;
    float fontSize_ = 40;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool bestFit_ = false;
    float minFontSize_ = 24;

    // One cached layout each for the wrapped and the unwrapped measure.
    struct Cached {
        bool Valid = false;
        float Width = 0;
        float Size = 0;
        std::shared_ptr<const TextLayout> Value;
    };
    mutable Cached wrapped_;
    mutable Cached unwrapped_;
    // The best-fit size found for a rectangle size.
    struct Fitted {
        bool Valid = false;
        Vector2 Area;
        float Size = 0;
    };
    mutable Fitted fitted_;
};

}  // namespace engine
