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
    Invalidate();
}

void Text::SetFont(std::shared_ptr<const Font> font) {
    if (font_ == font) return;
    font_ = std::move(font);
    Invalidate();
}

void Text::SetFont(std::string_view resourcePath) { SetFont(Font::Load(resourcePath)); }

void Text::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetRichText(bool rich) {
    if (richText_ == rich) return;
    richText_ = rich;
    Invalidate();
}

void Text::Invalidate() { wrapped_.Valid = unwrapped_.Valid = fitted_.Valid = false; }

void Text::SetBestFit(bool bestFit) {
    if (bestFit_ == bestFit) return;
    bestFit_ = bestFit;
    Invalidate();
}

void Text::SetMinFontSize(float size) {
    if (minFontSize_ == size) return;
    minFontSize_ = size;
    Invalidate();
}

float Text::DrawnFontSize() const {
    if (!bestFit_ || !font_ || text_.empty() || minFontSize_ >= fontSize_) return fontSize_;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect) return fontSize_;
    const Vector2 area = rect->Size();
    if (fitted_.Valid && fitted_.Area.X == area.X && fitted_.Area.Y == area.Y) return fitted_.Size;
    auto fits = [&](float size) {
        TextLayout layout = LayOutText(text_, Settings(size), 0);
        return layout.Width <= area.X + 0.01f && layout.Height <= area.Y + 0.01f;
    };
    // The largest whole size that fits on one line, else the minimum (which then wraps).
    float size = minFontSize_;
    if (fits(fontSize_)) {
        size = fontSize_;
    } else {
        int low = static_cast<int>(std::ceil(minFontSize_)), high = static_cast<int>(std::floor(fontSize_));
        if (fits(static_cast<float>(low))) {
            while (low < high) {
                int mid = (low + high + 1) / 2;
                if (fits(static_cast<float>(mid))) low = mid; else high = mid - 1;
            }
            size = static_cast<float>(low);
        }
    }
    fitted_ = {true, area, size};
    return size;
}

TextSettings Text::Settings(float size) const {
    TextSettings settings;
    settings.TextFont = font_;
    settings.FontSize = size;
    settings.LineSpacing = lineSpacing_;
    settings.RichText = richText_;
    // Colours are applied when drawing, so a colour tween does not lay the text out again;
    // text outside colour tags carries this mark instead.
    settings.BaseColor = kLabelColor;
    return settings;
}

const TextLayout& Text::LayoutAt(float wrapWidth, bool unwrapped) const {
    Cached& cache = unwrapped ? unwrapped_ : wrapped_;
    const float size = DrawnFontSize();
    if (!cache.Valid || cache.Width != wrapWidth || cache.Size != size) {
        cache.Value = CachedLayOutText(text_, Settings(size), unwrapped ? 0 : wrapWidth);
        cache.Width = wrapWidth;
        cache.Size = size;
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

float Text::PreferredWidth() const {
    // A wrapping label with a width is laid out at it anyway, and that layout measured
    // each hard line whole: the text is not laid out a second time unwrapped.
    if (HorizontalWrap == TextWrap::Wrap) {
        RectTransform* rect = RectTransform::Of(GetGameObject());
        if (rect && rect->Size().X > 0) return Layout().UnwrappedWidth;
    }
    return LayoutAt(0, true).Width;
}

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
    const int pixelSize = std::max(1, static_cast<int>(std::lround(DrawnFontSize() * scale)));
    const float blockTop = area.YMax() - (area.Height - layout.Height) * vertical;
    const float across = std::abs(context.World.Scale.X);
    std::vector<std::shared_ptr<const AlphaMask>> drawn;
    for (const TextLine& line : layout.Lines) {
        // The runs are rasterised at the pixel size, whose advances are not the layout's
        // times the scale: each run starts where the one before it ends as drawn, so the
        // spaces beside a coloured stretch are as wide as those inside one at every scale.
        drawn.clear();
        float lineWidth = 0;
        for (const TextRun& run : line.Runs) {
            drawn.push_back(font_->Faces()[run.Face]->Rasterize(run.Text, pixelSize, run.Script));
            lineWidth += drawn.back() ? static_cast<float>(drawn.back()->Width) : run.Width * across;
        }
        const Vector2 topLeft = context.World.Apply(Vector2{area.X, blockTop - line.Top});
        float x = topLeft.X + (area.Width * across - lineWidth) * horizontal;
        float frameTop = context.ScreenHeight - topLeft.Y;
        float baseline = frameTop + layout.Ascent * scale;
        for (std::size_t i = 0; i < line.Runs.size(); ++i) {
            const TextRun& run = line.Runs[i];
            std::shared_ptr<const AlphaMask>& glyphs = drawn[i];
            if (!glyphs) {
                x += run.Width * across;
                continue;
            }
            FontFace& face = *font_->Faces()[run.Face];
            DrawCommand command;
            command.Kind = DrawKind::Glyphs;
            command.Glyphs = std::move(glyphs);
            command.Clip = context.Clip;
            command.Tint = run.RunColor == kLabelColor ? color : Multiply(run.RunColor, {1, 1, 1, color.A});
            command.Destination = {x, baseline - face.Metrics(pixelSize).Ascent,
                                   static_cast<float>(command.Glyphs->Width), static_cast<float>(command.Glyphs->Height)};
            x += static_cast<float>(command.Glyphs->Width);
            context.List->Add(std::move(command));
        }
    }
}

}  // namespace engine
