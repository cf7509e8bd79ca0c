#pragma once
// A text label: a font by resource path, a size in layout units, a colour, an
// alignment, wrapping at the rectangle's width, and colour markup. Its preferred width
// is the text's unwrapped width and its preferred height the height of the text
// wrapped at the current width, both from the very layout that is drawn.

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
    TextAnchor Alignment = TextAnchor::UpperLeft;
    TextWrap HorizontalWrap = TextWrap::Wrap;

    // Width of the text on one line per hard line break (its widest line).
    float PreferredWidth() const;
    // Height of the text wrapped at the rectangle's current width.
    float PreferredHeight() const;
    // The layout drawn at the rectangle's current width.
    const TextLayout& Layout() const;

    void Populate(DrawContext& context) const override;

private:
    TextSettings Settings() const;
    const TextLayout& LayoutAt(float wrapWidth, bool unwrapped) const;

    std::string text_;
    std::shared_ptr<const Font> font_;
    float fontSize_ = 40;
    float lineSpacing_ = 1;
    bool richText_ = true;

    // One cached layout each for the wrapped and the unwrapped measure.
    struct Cached {
        bool Valid = false;
        float Width = 0;
        std::shared_ptr<const TextLayout> Value;
    };
    mutable Cached wrapped_;
    mutable Cached unwrapped_;
};

}  // namespace engine
