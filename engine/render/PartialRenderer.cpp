#include "engine/render/PartialRenderer.h"

#include <algorithm>

namespace engine {
namespace {

// Rectangles that overlap or touch become one: redrawing their union costs little more.
bool Near(const PixelRect& a, const PixelRect& b) {
    return a.X0 <= b.X1 && b.X0 <= a.X1 && a.Y0 <= b.Y1 && b.Y0 <= a.Y1;
}

void MergeNear(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!Near(rects[i], rects[j])) continue;
                rects[i] = PixelRect::Union(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

// Merges the pair whose union adds the fewest pixels until few enough are left.
void MergeToCount(std::vector<PixelRect>& rects, std::size_t count) {
    while (rects.size() > count) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestCost = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                long long cost = PixelRect::Union(rects[i], rects[j]).Area() - rects[i].Area() - rects[j].Area();
                if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        }
        rects[bestI] = PixelRect::Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

}  // namespace

namespace {

// A picture that drew nothing while its file was on its way draws once it has come.
bool Waited(const DrawCommand& c) { return c.TextureWaited || (c.Texture && c.Texture->IsWaiting()); }

}  // namespace

bool SameDrawing(const DrawCommand& a, const DrawCommand& b) {
    return Waited(a) == Waited(b) && a.Kind == b.Kind && a.Destination == b.Destination && a.Clip == b.Clip && a.Tint == b.Tint &&
           a.Texture == b.Texture && a.Source == b.Source && a.Glyphs == b.Glyphs && a.Effect == b.Effect &&
           a.Amount == b.Amount;
}

std::vector<PixelRect> PartialRenderer::Changes(const std::vector<DrawCommand>& previous,
                                                const std::vector<DrawCommand>& next, const FrameBuffer& target) {
    std::size_t head = 0;
    const std::size_t shorter = std::min(previous.size(), next.size());
    while (head < shorter && SameDrawing(previous[head], next[head])) ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           SameDrawing(previous[previous.size() - 1 - tail], next[next.size() - 1 - tail])) {
        ++tail;
    }
    std::vector<PixelRect> rects;
    auto add = [&](const std::vector<DrawCommand>& commands) {
        for (std::size_t i = head; i + tail < commands.size(); ++i) {
            PixelRect touched = SoftwareRenderer::Touched(commands[i], target);
            if (touched.IsEmpty()) continue;
            // Runs of neighbouring commands (a bubble and its text) usually overlap.
            if (!rects.empty() && Near(rects.back(), touched)) {
                rects.back() = PixelRect::Union(rects.back(), touched);
            } else {
                rects.push_back(touched);
            }
        }
    };
    add(previous);
    add(next);
    // Many scattered changes: one rectangle around them all is cheaper to work out.
    if (rects.size() > 64) {
        PixelRect all;
        for (const PixelRect& r : rects) all = PixelRect::Union(all, r);
        rects.assign(1, all);
    }
    MergeNear(rects);
    MergeToCount(rects, MaxRegions);
    return rects;
}

const std::vector<PixelRect>& PartialRenderer::Render(const DrawList& list, FrameBuffer& target, Color background) {
    const std::vector<DrawCommand>& commands = list.Commands();
    const bool whole = !valid_ || target_ != &target || width_ != target.Width() || height_ != target.Height() ||
                       !(background_ == background);
    if (whole) {
        redrawn_.assign(1, target.Bounds());
    } else {
        redrawn_ = Changes(previous_, commands, target);
    }
    // Most of the screen changed: one pass over all of it is as good as several.
    long long area = 0;
    for (const PixelRect& r : redrawn_) area += r.Area();
    if (area * 10 > target.Bounds().Area() * 7) redrawn_.assign(1, target.Bounds());
    // The last frame's pictures that this one no longer draws go before this one's are
    // decoded, not after: a new screen's pictures never share the memory with the
    // screen it replaces (the splash's logo and the lobby's background, say).
    previous_.clear();
    for (const PixelRect& r : redrawn_) renderer_.Render(list, target, background, r);
    previous_ = commands;
    for (DrawCommand& kept : previous_) kept.TextureWaited = kept.Texture && kept.Texture->IsWaiting();
    target_ = &target;
    width_ = target.Width();
    height_ = target.Height();
    background_ = background;
    valid_ = true;
    return redrawn_;
}

}  // namespace engine
