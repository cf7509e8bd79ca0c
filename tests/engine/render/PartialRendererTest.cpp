/*
 * Checks that redrawing just the changed parts of a frame leaves the same pixels as drawing it
 * whole. A hand-built scene is turned into draw lists. One PartialRenderer draws the list before a
 * change and then the list after it into the same buffer, and a SoftwareRenderer draws the second
 * list into a fresh buffer to compare with. The renderer carries state from call to call, so the
 * order of Render calls within a test matters. Further tests cover when everything is redrawn, a
 * scrolled chat list, and when the last frame's pictures are released.
 */
#include "engine/render/PartialRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/ChatDemo.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
const Rect kAll{0, 0, kWidth, kHeight};
const Color kBackground{0.1f, 0.2f, 0.3f, 1};

// The clip defaults to the whole test frame, so a quad is cut at the frame's edges unless a test
// passes a narrower clip.
DrawCommand Solid(Rect destination, Color tint, Rect clip = kAll) {
    DrawCommand c;
    c.Kind = DrawKind::Solid;
    c.Destination = destination;
    c.Tint = tint;
    c.Clip = clip;
    return c;
}

std::shared_ptr<const Picture> Checker() {
    auto picture = std::make_shared<Picture>();
    picture->Width = picture->Height = 4;
    // Adding i / 4 shifts the pattern by one texel on each row, which makes a checkerboard instead
    // of stripes: texels 0 and 5 are 20, texels 1 and 4 are 230. Every third texel has alpha 120,
    // so what lies under the picture shows through and must be redrawn with it.
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t v = (i + i / 4) % 2 ? 230 : 20;
        picture->Pixels.insert(picture->Pixels.end(), {v, static_cast<std::uint8_t>(255 - v), 90,
                                                       static_cast<std::uint8_t>(i % 3 ? 255 : 120)});
    }
    return picture;
}

std::shared_ptr<const AlphaMask> Mask() {
    auto mask = std::make_shared<AlphaMask>();
    mask->Width = 7;
    mask->Height = 5;
    // Steps of 37 wrapped at 256 give neighbouring pixels very different coverage (0, 37, 74 and
    // so on to 222, then 3), so a glyph run redrawn one pixel off would show.
    for (int i = 0; i < 35; ++i) mask->Coverage.push_back(static_cast<std::uint8_t>((i * 37) % 256));
    return mask;
}

// A small frame with every kind of command, at fractional places, overlapping.
std::vector<DrawCommand> Scene(const std::shared_ptr<const Picture>& picture, const std::shared_ptr<const AlphaMask>& mask) {
    // The order is the paint order, and the tests change commands by index: 0 is the opaque base,
    // 1 the translucent quad, 2 the picture, 3 the glyphs, 4 the red quad and 5 the effect. A
    // command added anywhere but at the end shifts the indexes the cases use.
    std::vector<DrawCommand> scene;
    scene.push_back(Solid({2.3f, 1.6f, 30, 20}, {0.9f, 0.8f, 0.7f, 1}));
    scene.push_back(Solid({8.5f, 6.2f, 14.4f, 9.7f}, {0.2f, 0.6f, 0.9f, 0.55f}));
    DrawCommand drawn;
    drawn.Kind = DrawKind::Picture;
    drawn.Destination = {12.7f, 3.3f, 11.2f, 13.9f};
    drawn.Source = {0, 0, 4, 4};
    drawn.Texture = picture;
    drawn.Tint = {1, 0.9f, 0.8f, 0.85f};
    // The picture reaches x = 12.7 + 11.2 = 23.9, so this clip cuts off its last 1.5 pixels, in
    // the middle of a pixel.
    drawn.Clip = {0, 0, 22.4f, 30};
    scene.push_back(drawn);
    DrawCommand glyphs;
    glyphs.Kind = DrawKind::Glyphs;
    glyphs.Destination = {20.4f, 18.6f, 7, 5};
    glyphs.Glyphs = mask;
    glyphs.Tint = {0.1f, 0.1f, 0.1f, 0.9f};
    glyphs.Clip = kAll;
    scene.push_back(glyphs);
    // This quad overlaps no other command: the base quad ends at y = 21.6 and the glyphs at x =
    // 27.4. Moving it can therefore count as a small change.
    scene.push_back(Solid({30, 22, 6, 6}, {1, 0, 0, 1}));
    DrawCommand effect;
    effect.Kind = DrawKind::Effect;
    effect.Effect = ScreenEffect::Dissolve;
    effect.Amount = 0.3f;
    effect.Tint = {0, 0, 0, 1};
    effect.Destination = {25, 0, 15, 12};
    effect.Clip = kAll;
    scene.push_back(effect);
    return scene;
}

DrawList ListOf(const std::vector<DrawCommand>& commands) {
    DrawList list;
    for (const DrawCommand& c : commands) list.Add(c);
    return list;
}

// Counts the differing pixels and reports them once, instead of failing up to 1200 times for one
// bad frame. A size mismatch leaves this helper before the loop, so no pixel is read outside the
// smaller buffer.
void ExpectSamePixels(const FrameBuffer& partial, const FrameBuffer& full, const std::string& what) {
    ASSERT_EQ(partial.Width(), full.Width());
    ASSERT_EQ(partial.Height(), full.Height());
    int differing = 0;
    for (int y = 0; y < full.Height(); ++y) {
        for (int x = 0; x < full.Width(); ++x) differing += partial.PixelAt(x, y) != full.PixelAt(x, y);
    }
    EXPECT_EQ(differing, 0) << what;
}

TEST(PartialRendererTest, RedrawingOnlyTheChangesGivesTheFullFrame) {
    const auto picture = Checker();
    const auto mask = Mask();
    struct Case {
        std::string Name;
        std::function<void(std::vector<DrawCommand>&)> Change;
    };
    const std::vector<Case> cases = {
        {"a translucent quad moves by a fraction of a pixel", [](auto& s) { s[1].Destination.X += 0.4f; }},
        {"a quad below others changes colour", [](auto& s) { s[0].Tint.G = 0.3f; }},
        {"a picture is replaced by another", [](auto& s) { s[2].Texture = Checker(); }},
        {"a picture's clip narrows", [](auto& s) { s[2].Clip.Width = 15.2f; }},
        {"a glyph run moves", [](auto& s) { s[3].Destination.Y += 3; }},
        {"a command is removed from the middle", [](auto& s) { s.erase(s.begin() + 1); }},
        {"a command is inserted in the middle", [](auto& s) {
             s.insert(s.begin() + 2, Solid({5, 5, 3.5f, 20.2f}, {0, 1, 0, 0.4f}));
         }},
        {"an effect over others deepens", [](auto& s) { s.back().Amount = 0.8f; }},
        {"two far apart corners change", [](auto& s) {
             // Index 4 is changed before the insert below, which moves the red quad to index 5.
             s[4].Tint.B = 1;
             s.insert(s.begin() + 1, Solid({0, 0, 2, 2}, {1, 1, 1, 1}));
         }},
        {"the last command goes", [](auto& s) { s.pop_back(); }},
    };
    for (const Case& c : cases) {
        std::vector<DrawCommand> before = Scene(picture, mask);
        std::vector<DrawCommand> after = before;
        c.Change(after);
        FrameBuffer partial(kWidth, kHeight);
        // A new renderer and buffer for each case, so no case starts from the frame the one before
        // it left.
        PartialRenderer renderer;
        renderer.Render(ListOf(before), partial, kBackground);
        // Must draw into the buffer the first call filled: the pixels outside the returned regions
        // are those the first call left there.
        const auto& redrawn = renderer.Render(ListOf(after), partial, kBackground);
        FrameBuffer full(kWidth, kHeight);
        SoftwareRenderer().Render(ListOf(after), full, kBackground);
        ExpectSamePixels(partial, full, c.Name);
        // The case that replaces the picture swaps in a new object with equal texels, so its
        // pixels cannot tell whether anything was redrawn. Here it must still report a region, so
        // another texture object counts as a change.
        EXPECT_FALSE(redrawn.empty()) << c.Name;
        EXPECT_LE(redrawn.size(), PartialRenderer::MaxRegions) << c.Name;
    }
}

TEST(PartialRendererTest, DrawsNothingWhenNothingChangedAndAllWhenTheFrameDid) {
    const auto picture = Checker();
    const auto mask = Mask();
    const DrawList list = ListOf(Scene(picture, mask));
    FrameBuffer frame(kWidth, kHeight);
    PartialRenderer renderer;
    // With no earlier frame to compare with, the first call has to draw the whole buffer.
    EXPECT_EQ(renderer.Render(list, frame, kBackground), std::vector<PixelRect>{frame.Bounds()});
    EXPECT_TRUE(renderer.Render(list, frame, kBackground).empty());
    // A small change redraws a small part.
    std::vector<DrawCommand> moved = Scene(picture, mask);
    // The 6 by 6 quad moves from x = 30 to 29, so its old and new places together cover 7 by 6 =
    // 42 pixels. The limit below is a quarter of 1200, which is 300.
    moved[4].Destination.X -= 1;
    long long area = 0;
    for (const PixelRect& r : renderer.Render(ListOf(moved), frame, kBackground)) area += r.Area();
    EXPECT_GT(area, 0);
    EXPECT_LT(area, frame.Bounds().Area() / 4);
    // Another background, another buffer or a resize draw everything again.
    EXPECT_EQ(renderer.Render(list, frame, {1, 1, 1, 1}), std::vector<PixelRect>{frame.Bounds()});
    // Same size, list and background as the call before, so the buffer itself is the one thing
    // that differs. Its pixels were not drawn by this renderer and cannot be kept.
    FrameBuffer other(kWidth, kHeight);
    EXPECT_EQ(renderer.Render(list, other, {1, 1, 1, 1}), std::vector<PixelRect>{other.Bounds()});
    other.Resize(kWidth / 2, kHeight);
    EXPECT_EQ(renderer.Render(list, other, {1, 1, 1, 1}), std::vector<PixelRect>{other.Bounds()});
    // Nothing else differs from the call before, which would otherwise give an empty result as in
    // the second call of this test.
    renderer.Invalidate();
    EXPECT_EQ(renderer.Render(list, other, {1, 1, 1, 1}), std::vector<PixelRect>{other.Bounds()});
}

// The chat demo at phone size, scrolled and drawn frame after frame by the headless
// backend (which redraws only changes), against the same draw lists drawn whole.
TEST(PartialRendererTest, AScrolledChatListDrawsAsAWholeRedrawWould) {
    UiHarness ui(270, 490);
    ChatDemo demo;
    ASSERT_TRUE(demo.Build(ui.GetEngine(), ChatDemo::SampleMessages(30)));
    ui.Step();
    ListView& list = *demo.List();
    // Covers the end of the list, a step by half a pixel's fraction, the same position twice (a
    // frame without a scroll), a long jump, the top, and a move of a quarter pixel.
    const std::vector<float> positions = {list.ScrollSize(), list.ScrollSize() - 13.5f, list.ScrollSize() - 13.5f,
                                          list.ScrollSize() - 300, 0, 0.25f};
    for (float position : positions) {
        list.SetScrollPosition(position);
        ui.Step();
        const FrameBuffer& partial = ui.Backend().Render();
        FrameBuffer full(partial.Width(), partial.Height());
        SoftwareRenderer().Render(ui.Backend().LastDrawList(), full, ui.Ui().ClearColor());
        ExpectSamePixels(partial, full, "scrolled to " + std::to_string(position));
    }
}

// A frame that replaces the last one's pictures (a new screen) must not hold them while
// its own are decoded: the two screens' pictures would take their memory together.
TEST(PartialRendererTest, TheLastFramesPicturesAreLetGoBeforeTheNextFramesAreDecoded) {
    auto drawnBefore = std::make_shared<Picture>(*Checker());
    // A weak pointer watches the picture without keeping it alive, so it expires when the last
    // owner lets go.
    std::weak_ptr<const Picture> before = drawnBefore;
    bool beforeGoneAtDecode = false;
    // The callback runs when the texels are first needed, which is during the second Render. It
    // notes at that moment whether the old picture is already gone.
    auto after = Picture::Deferred(4, 4, [&](std::vector<std::uint8_t>& pixels) {
        beforeGoneAtDecode = before.expired();
        pixels.assign(4 * 4 * 4, 200);
        return true;
    });
    auto frameWith = [](std::shared_ptr<const Picture> picture) {
        DrawCommand drawn;
        drawn.Kind = DrawKind::Picture;
        drawn.Destination = {5, 5, 20, 15};
        drawn.Source = {0, 0, 4, 4};
        drawn.Texture = std::move(picture);
        drawn.Clip = kAll;
        drawn.Tint = {1, 1, 1, 1};
        return ListOf({drawn});
    };
    PartialRenderer renderer;
    FrameBuffer frame(kWidth, kHeight);
    {
        // Moving the pointer in gives up the test's own reference, and the inner block ends the
        // list's. After it, the renderer alone can still hold the picture.
        const DrawList first = frameWith(std::move(drawnBefore));
        renderer.Render(first, frame, kBackground);
    }
    ASSERT_FALSE(before.expired()) << "the renderer keeps the frame it drew to compare the next with";
    renderer.Render(frameWith(after), frame, kBackground);
    EXPECT_TRUE(beforeGoneAtDecode);
}

}  // namespace
}  // namespace engine
