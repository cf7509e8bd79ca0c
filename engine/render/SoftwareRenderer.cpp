#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

using PixelSpan = PixelRect;

// Pixels whose centres lie inside the destination, the clip and the buffer.
PixelSpan Cover(const Rect& destination, const Rect& clip, const FrameBuffer& target) {
    Rect area = Rect::Intersect(destination, clip);
    area = Rect::Intersect(area, {0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())});
    PixelSpan span;
    span.X0 = static_cast<int>(std::ceil(area.X - 0.5f));
    span.Y0 = static_cast<int>(std::ceil(area.Y - 0.5f));
    span.X1 = static_cast<int>(std::ceil(area.XMax() - 0.5f));
    span.Y1 = static_cast<int>(std::ceil(area.YMax() - 0.5f));
    return span;
}

// Where a glyph run's mask lands: whole pixels at its rounded corner.
Rect PlacedGlyphs(const DrawCommand& c, const AlphaMask& mask) {
    return {static_cast<float>(std::lround(c.Destination.X)), static_cast<float>(std::lround(c.Destination.Y)),
            static_cast<float>(mask.Width), static_cast<float>(mask.Height)};
}

// The pixels a command touches: those it covers that also lie inside limit. Cutting a
// span by whole pixels leaves every touched pixel's value as it is without the cut.
PixelSpan Covered(const DrawCommand& c, const FrameBuffer& target, const PixelRect& limit) {
    PixelSpan span;
    if (c.Kind == DrawKind::Glyphs) {
        if (!c.Glyphs || c.Glyphs->Width <= 0 || c.Glyphs->Height <= 0) return {};
        span = Cover(PlacedGlyphs(c, *c.Glyphs), c.Clip, target);
    } else {
        span = Cover(c.Destination, c.Clip, target);
    }
    return PixelRect::Intersect(span, limit);
}

int ToInt255(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Blends a straight-alpha colour (0–255 each, alpha 0–65025 for precision) over a pixel.
inline void Blend(std::uint8_t* p, int r, int g, int b, int a255) {
    if (a255 <= 0) return;
    if (a255 >= 255) {
        p[0] = static_cast<std::uint8_t>(r);
        p[1] = static_cast<std::uint8_t>(g);
        p[2] = static_cast<std::uint8_t>(b);
        return;
    }
    int inv = 255 - a255;
    p[0] = static_cast<std::uint8_t>((r * a255 + p[0] * inv + 127) / 255);
    p[1] = static_cast<std::uint8_t>((g * a255 + p[1] * inv + 127) / 255);
    p[2] = static_cast<std::uint8_t>((b * a255 + p[2] * inv + 127) / 255);
}

inline std::uint8_t* PixelPtr(FrameBuffer& target, int x, int y) {
    return target.Data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(target.Width()) +
                            static_cast<std::size_t>(x)) * 4;
}

// Blends one colour over every pixel of a span; an opaque colour is written row by row
// (the buffer's alpha is always 255, so whole pixels can be copied).
void FillSpan(FrameBuffer& target, const PixelSpan& span, int r, int g, int b, int a) {
    if (a >= 255) {
        const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                       static_cast<std::uint8_t>(b), 255};
        std::uint8_t* first = PixelPtr(target, span.X0, span.Y0);
        const std::size_t rowBytes = static_cast<std::size_t>(span.X1 - span.X0) * 4;
        for (std::size_t i = 0; i < rowBytes; i += 4) std::memcpy(first + i, pixel, 4);
        for (int y = span.Y0 + 1; y < span.Y1; ++y) std::memcpy(PixelPtr(target, span.X0, y), first, rowBytes);
        return;
    }
    // The same sums as Blend, with the colour's share worked out once.
    const int inv = 255 - a, rr = r * a + 127, gg = g * a + 127, bb = b * a + 127;
    for (int y = span.Y0; y < span.Y1; ++y) {
        std::uint8_t* p = PixelPtr(target, span.X0, y);
        for (int x = span.X0; x < span.X1; ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>((rr + p[0] * inv) / 255);
            p[1] = static_cast<std::uint8_t>((gg + p[1] * inv) / 255);
            p[2] = static_cast<std::uint8_t>((bb + p[2] * inv) / 255);
        }
    }
}

void DrawSolid(const DrawCommand& c, FrameBuffer& target, const PixelRect& limit) {
    PixelSpan span = Covered(c, target, limit);
    int r = ToInt255(c.Tint.R), g = ToInt255(c.Tint.G), b = ToInt255(c.Tint.B), a = ToInt255(c.Tint.A);
    if (a == 0 || span.IsEmpty()) return;
    FillSpan(target, span, r, g, b, a);
}

// One column (or row) of bilinear sampling: the two texels and the weight of the second (0–256).
struct Tap {
    int First = 0;
    int Second = 0;
    int Weight = 0;
};

struct UniformColor {
    bool Found = false;
    const std::uint8_t* Texel = nullptr;
};

// Whether every texel that sampling between the texel centres lo and hi can reach (on
// each axis) has one colour; most stretched parts of sliced sprites are such.
UniformColor UniformSource(const Picture& picture, float minU, float maxU, float minV, float maxV) {
    const int x0 = static_cast<int>(minU), x1 = static_cast<int>(std::max(minU, maxU));
    const int y0 = static_cast<int>(minV), y1 = static_cast<int>(std::max(minV, maxV));
    const std::uint8_t* first = picture.Data() + (static_cast<std::size_t>(y0) * static_cast<std::size_t>(picture.Width) +
                                                         static_cast<std::size_t>(x0)) * 4;
    std::uint32_t want = 0;
    std::memcpy(&want, first, 4);
    for (int y = y0; y <= y1; ++y) {
        const std::uint8_t* row = picture.Data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) +
                                                           static_cast<std::size_t>(x0)) * 4;
        for (int x = x0; x <= x1; ++x, row += 4) {
            std::uint32_t texel = 0;
            std::memcpy(&texel, row, 4);
            if (texel != want) return {};
        }
    }
    return {true, first};
}

Tap MakeTap(float at, float lo, float hi) {
    at = std::clamp(at, lo, std::max(lo, hi));
    Tap tap;
    tap.First = static_cast<int>(at);
    tap.Second = std::min(tap.First + 1, static_cast<int>(std::max(lo, hi)));
    tap.Weight = static_cast<int>((at - static_cast<float>(tap.First)) * 256.f + 0.5f);
    return tap;
}

void DrawPicture(const DrawCommand& c, FrameBuffer& target, const PixelRect& limit) {
    const Picture* picture = c.Texture.get();
    if (!picture || picture->IsEmpty() || picture->IsWaiting() || c.Destination.IsEmpty() || c.Source.IsEmpty()) return;
    PixelSpan span = Covered(c, target, limit);
    if (span.IsEmpty() || c.Tint.A <= 0) return;
    // Tint as 0–256 factors, so an untinted picture keeps its exact texel values.
    const int tr = static_cast<int>(std::clamp(c.Tint.R, 0.f, 1.f) * 256 + 0.5f);
    const int tg = static_cast<int>(std::clamp(c.Tint.G, 0.f, 1.f) * 256 + 0.5f);
    const int tb = static_cast<int>(std::clamp(c.Tint.B, 0.f, 1.f) * 256 + 0.5f);
    const int ta = static_cast<int>(std::clamp(c.Tint.A, 0.f, 1.f) * 256 + 0.5f);
    const float scaleX = c.Source.Width / c.Destination.Width;
    const float scaleY = c.Source.Height / c.Destination.Height;
    // Texel centres usable for sampling, kept inside the source region.
    const float minU = std::max(0.f, c.Source.X), maxU = std::min<float>(picture->Width, c.Source.XMax()) - 1;
    const float minV = std::max(0.f, c.Source.Y), maxV = std::min<float>(picture->Height, c.Source.YMax()) - 1;
    // A source region that starts beyond the picture would be sampled outside it.
    if (!(minU < static_cast<float>(picture->Width)) || !(minV < static_cast<float>(picture->Height))) return;
    if (UniformColor uniform = UniformSource(*picture, minU, maxU, minV, maxV); uniform.Found) {
        // Every sample of a region of one colour is that colour, whatever the weights:
        // the pixels get exactly what the sampling below would give them.
        const std::uint8_t* t = uniform.Texel;
        if (t[3] == 255) {
            FillSpan(target, span, (t[0] * tr + 128) >> 8, (t[1] * tg + 128) >> 8, (t[2] * tb + 128) >> 8,
                     std::min(255, (255 * ta + 128) >> 8));
        } else if (t[3] > 0) {
            FillSpan(target, span, (t[0] * tr + 128) >> 8, (t[1] * tg + 128) >> 8, (t[2] * tb + 128) >> 8,
                     std::min(255, (t[3] * ta + 128) >> 8));
        }
        return;
    }
    std::vector<Tap> columns(static_cast<std::size_t>(span.X1 - span.X0));
    for (int x = span.X0; x < span.X1; ++x) {
        columns[static_cast<std::size_t>(x - span.X0)] =
            MakeTap(c.Source.X + (static_cast<float>(x) + 0.5f - c.Destination.X) * scaleX - 0.5f, minU, maxU);
    }
    const std::uint8_t* texels = picture->Data();
    const int stride = picture->Width * 4;
    for (int y = span.Y0; y < span.Y1; ++y) {
        Tap row = MakeTap(c.Source.Y + (static_cast<float>(y) + 0.5f - c.Destination.Y) * scaleY - 0.5f, minV, maxV);
        const std::uint8_t* top = texels + row.First * stride;
        const std::uint8_t* bottom = texels + row.Second * stride;
        const int wy = row.Weight;
        std::uint8_t* p = PixelPtr(target, span.X0, y);
        for (const Tap& column : columns) {
            const std::uint8_t* a = top + column.First * 4;
            const std::uint8_t* b = top + column.Second * 4;
            const std::uint8_t* cc = bottom + column.First * 4;
            const std::uint8_t* d = bottom + column.Second * 4;
            const int wx = column.Weight;
            const int w00 = (256 - wx) * (256 - wy), w10 = wx * (256 - wy), w01 = (256 - wx) * wy, w11 = wx * wy;
            if ((a[3] & b[3] & cc[3] & d[3]) == 255) {
                // Opaque texels (the usual case): the weights sum to 65536.
                int r = (a[0] * w00 + b[0] * w10 + cc[0] * w01 + d[0] * w11 + 32768) >> 16;
                int g = (a[1] * w00 + b[1] * w10 + cc[1] * w01 + d[1] * w11 + 32768) >> 16;
                int bl = (a[2] * w00 + b[2] * w10 + cc[2] * w01 + d[2] * w11 + 32768) >> 16;
                Blend(p, (r * tr + 128) >> 8, (g * tg + 128) >> 8, (bl * tb + 128) >> 8, std::min(255, (255 * ta + 128) >> 8));
                p += 4;
                continue;
            }
            // Colours are weighted by alpha, so that transparent texels do not darken edges.
            const int a00 = a[3] * w00, a10 = b[3] * w10, a01 = cc[3] * w01, a11 = d[3] * w11;
            const int alphaSum = a00 + a10 + a01 + a11;  // alpha × 65536
            if (alphaSum < 256) {
                p += 4;
                continue;
            }
            const long long inv = alphaSum;
            int r = static_cast<int>((1LL * a[0] * a00 + 1LL * b[0] * a10 + 1LL * cc[0] * a01 + 1LL * d[0] * a11) / inv);
            int g = static_cast<int>((1LL * a[1] * a00 + 1LL * b[1] * a10 + 1LL * cc[1] * a01 + 1LL * d[1] * a11) / inv);
            int bl = static_cast<int>((1LL * a[2] * a00 + 1LL * b[2] * a10 + 1LL * cc[2] * a01 + 1LL * d[2] * a11) / inv);
            int alpha = ((alphaSum >> 16) * ta + 128) >> 8;
            Blend(p, (r * tr + 128) >> 8, (g * tg + 128) >> 8, (bl * tb + 128) >> 8, std::min(255, alpha));
            p += 4;
        }
    }
}

void DrawGlyphs(const DrawCommand& c, FrameBuffer& target, const PixelRect& limit) {
    const AlphaMask* mask = c.Glyphs.get();
    if (!mask || mask->Width <= 0 || mask->Height <= 0) return;
    int ox = static_cast<int>(std::lround(c.Destination.X));
    int oy = static_cast<int>(std::lround(c.Destination.Y));
    PixelSpan span = Covered(c, target, limit);
    int r = ToInt255(c.Tint.R), g = ToInt255(c.Tint.G), b = ToInt255(c.Tint.B), a = ToInt255(c.Tint.A);
    if (a == 0 || span.IsEmpty()) return;
    for (int y = span.Y0; y < span.Y1; ++y) {
        const std::uint8_t* coverage = &mask->Coverage[static_cast<std::size_t>(y - oy) * mask->Width + (span.X0 - ox)];
        std::uint8_t* p = PixelPtr(target, span.X0, y);
        for (int x = span.X0; x < span.X1; ++x, p += 4, ++coverage) {
            if (*coverage) Blend(p, r, g, b, (*coverage * a + 127) / 255);
        }
    }
}

// A fixed pseudo-random threshold per pixel, so a dissolve covers pixels in a stable order.
inline float Noise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffff) / 65536.f;
}

void DrawEffect(const DrawCommand& c, FrameBuffer& target, const PixelRect& limit) {
    float amount = std::clamp(c.Amount, 0.f, 1.f);
    if (amount <= 0) return;
    PixelSpan span = Covered(c, target, limit);
    const float cr = c.Tint.R * 255, cg = c.Tint.G * 255, cb = c.Tint.B * 255;
    for (int y = span.Y0; y < span.Y1; ++y) {
        std::uint8_t* p = PixelPtr(target, span.X0, y);
        for (int x = span.X0; x < span.X1; ++x, p += 4) {
            float r = p[0], g = p[1], b = p[2];
            switch (c.Effect) {
                case ScreenEffect::FadeToColor: {
                    float t = amount * c.Tint.A;
                    r = Lerp(r, cr, t), g = Lerp(g, cg, t), b = Lerp(b, cb, t);
                    break;
                }
                case ScreenEffect::Lighten: {
                    // Screen blend towards the colour: never darker than before.
                    float t = amount * c.Tint.A;
                    r = Lerp(r, 255 - (255 - r) * (255 - cr) / 255, t);
                    g = Lerp(g, 255 - (255 - g) * (255 - cg) / 255, t);
                    b = Lerp(b, 255 - (255 - b) * (255 - cb) / 255, t);
                    break;
                }
                case ScreenEffect::Greyscale: {
                    // First half: the colour drains away; second half: the grey fades to the colour.
                    float grey = 0.299f * r + 0.587f * g + 0.114f * b;
                    float drain = std::min(1.f, amount * 2), fade = std::max(0.f, amount * 2 - 1) * c.Tint.A;
                    r = Lerp(Lerp(r, grey, drain), cr, fade);
                    g = Lerp(Lerp(g, grey, drain), cg, fade);
                    b = Lerp(Lerp(b, grey, drain), cb, fade);
                    break;
                }
                case ScreenEffect::Dissolve:
                    if (Noise(x, y) < amount) r = cr, g = cg, b = cb;
                    break;
            }
            p[0] = static_cast<std::uint8_t>(std::clamp(r + 0.5f, 0.f, 255.f));
            p[1] = static_cast<std::uint8_t>(std::clamp(g + 0.5f, 0.f, 255.f));
            p[2] = static_cast<std::uint8_t>(std::clamp(b + 0.5f, 0.f, 255.f));
        }
    }
}

}  // namespace

void SoftwareRenderer::Render(const DrawList& list, FrameBuffer& target, Color background) const {
    Render(list, target, background, target.Bounds());
}

void SoftwareRenderer::Render(const DrawList& list, FrameBuffer& target, Color background, const PixelRect& area) const {
    const PixelRect cut = PixelRect::Intersect(area, target.Bounds());
    if (cut.IsEmpty()) return;
    // What lies under an opaque fill of the whole area never shows (a splash, a screen's
    // backdrop): drawing starts at the last such fill, and pictures only under it are
    // not even decoded.
    const std::vector<DrawCommand>& commands = list.Commands();
    std::size_t first = commands.size();
    while (first > 0) {
        const DrawCommand& c = commands[first - 1];
        if (c.Kind == DrawKind::Solid && ToInt255(c.Tint.A) >= 255 && Covered(c, target, cut) == cut) break;
        --first;
    }
    if (first == 0) {
        target.Clear(background, cut);
    } else {
        --first;
    }
    for (std::size_t i = first; i < commands.size(); ++i) Draw(commands[i], target, cut);
}

void SoftwareRenderer::Draw(const DrawCommand& command, FrameBuffer& target) const {
    Draw(command, target, target.Bounds());
}

void SoftwareRenderer::Draw(const DrawCommand& command, FrameBuffer& target, const PixelRect& limit) const {
    switch (command.Kind) {
        case DrawKind::Solid: DrawSolid(command, target, limit); break;
        case DrawKind::Picture: DrawPicture(command, target, limit); break;
        case DrawKind::Glyphs: DrawGlyphs(command, target, limit); break;
        case DrawKind::Effect: DrawEffect(command, target, limit); break;
    }
}

PixelRect SoftwareRenderer::Touched(const DrawCommand& command, const FrameBuffer& target) {
    return Covered(command, target, target.Bounds());
}

}  // namespace engine
