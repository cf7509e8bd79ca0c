#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/TextLayoutCache.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr Color kLabelColor{-1, -1, -1, -1};

}  // namespace

Text::Text() { SetColor({0.196f, 0.196f, 0.196f, 1}); }

void Text::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    wrapped_.Valid = unwrapped_.Valid = false;
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font_ == font) return;
    font_ = std::move(font);
    wrapped_.Valid = unwrapped_.Valid = false;
}

void Text::SetFont(std::string_view resourcePath) { SetFont(Font::Load(resourcePath)); }

void Text::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    wrapped_.Valid = unwrapped_.Valid = false;
}

void Text::SetLineSpacing(float spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    wrapped_.Valid = unwrapped_.Valid = false;
}

void Text::SetRichText(bool rich) {
    if (richText_ == rich) return;
    richText_ = rich;
    wrapped_.Valid = unwrapped_.Valid = false;
}

TextSettings Text::Settings() const {
    TextSettings settings;
    settings.TextFont = font_;
    settings.FontSize = fontSize_;
    settings.LineSpacing = lineSpacing_;
    settings.RichText = richText_;
    // Colours are applied when drawing, so a colour tween does not lay the text out again;
    // text outside colour tags carries this mark instead.
    settings.BaseColor = kLabelColor;
    return settings;
}

const TextLayout& Text::LayoutAt(float wrapWidth, bool unwrapped) const {
    Cached& cache = unwrapped ? unwrapped_ : wrapped_;
    if (!cache.Valid || cache.Width != wrapWidth) {
        cache.Value = CachedLayOutText(text_, Settings(), unwrapped ? 0 : wrapWidth);
        cache.Width = wrapWidth;
        cache.Valid = true;
    }
    return *cache.Value;
}

const TextLayout& Text::Layout() const {
    if (HorizontalWrap == TextWrap::Overflow) return LayoutAt(0, true);
    RectTransform* rect = RectTransform::Of(GetGameObject());
    float width = rect ? rect->Size().X : 0;
    // A zero width cannot hold anything; the text then breaks at every opportunity.
    return LayoutAt(std::max(width, 0.001f), false);
}

float Text::PreferredWidth() const { return LayoutAt(0, true).Width; }

float Text::PreferredHeight() const { return Layout().Height; }

void Text::Populate(DrawContext& context) const {
    Color color = DrawnColor();
    if (color.A <= 0 || !font_ || text_.empty()) return;
    const TextLayout& layout = Layout();
    const Rect& area = context.Local;
    const int anchor = static_cast<int>(Alignment);
    const float horizontal = (anchor % 3) * 0.5f;   // 0 left, 0.5 centre, 1 right
    const float vertical = (anchor / 3) * 0.5f;     // 0 upper, 0.5 middle, 1 lower
    // Pixels per layout unit; glyphs are rasterised at the drawn size for sharpness.
    const float scale = std::abs(context.World.Scale.Y);
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    const float blockTop = area.YMax() - (area.Height - layout.Height) * vertical;
    for (const TextLine& line : layout.Lines) {
        float lineLeft = area.X + (area.Width - line.Width) * horizontal;
        float lineTop = blockTop - line.Top;
        Vector2 topLeft = context.World.Apply(Vector2{lineLeft, lineTop});
        float frameTop = context.ScreenHeight - topLeft.Y;
        float baseline = frameTop + layout.Ascent * scale;
        for (const TextRun& run : line.Runs) {
            FontFace& face = *font_->Faces()[run.Face];
            auto glyphs = face.Rasterize(run.Text, pixelSize, run.Script);
            if (!glyphs) continue;
            DrawCommand command;
            command.Kind = DrawKind::Glyphs;
            command.Glyphs = std::move(glyphs);
            command.Clip = context.Clip;
            command.Tint = run.RunColor == kLabelColor ? color : Multiply(run.RunColor, {1, 1, 1, color.A});
            command.Destination = {topLeft.X + run.X * scale, baseline - face.Metrics(pixelSize).Ascent,
                                   static_cast<float>(command.Glyphs->Width), static_cast<float>(command.Glyphs->Height)};
            context.List->Add(std::move(command));
        }
    }
}

}  // namespace engine
