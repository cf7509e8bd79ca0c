/*
 * Checks rectangles living on objects in a running engine, where a size depends on the nearest
 * rectangle above and on the window. Each test builds a canvas in a 540 × 980 harness, which puts
 * canvas units at half a pixel, then reads sizes in units and world rectangles in pixels. The main
 * concern is that a size already read is right again straight after a change, so no frame is
 * stepped between a change and the next read.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/testing/UiHarness.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;

TEST(RectTransformTest, RootCanvasCoversTheScreenInReferenceUnits) {
    UiHarness ui(540, 980);
    GameObject& canvas = MakeCanvas(ui.GetEngine());
    RectTransform& rect = *RectTransform::Of(canvas);
    EXPECT_EQ(rect.Size(), (Vector2{1080, 1960}));
    EXPECT_EQ(rect.WorldRect(), (Rect{0, 0, 540, 980}));

    // A wider window, following the height: the canvas grows in width only.
    Screen wide;
    wide.Width = 1080;
    wide.Height = 980;
    // The size was read above, so this also shows that a screen change reaches a kept size. The
    // scale stays 980 / 1960 = 0.5, and the width becomes 1080 / 0.5 = 2160 units.
    ui.Backend().SetScreen(wide);
    EXPECT_EQ(rect.Size(), (Vector2{2160, 1960}));
}

TEST(RectTransformTest, WorldRectFollowsNestedAnchorsPivotsAndScale) {
    UiHarness ui(540, 980);
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    GameObject& panel = MakeRect(engine, "Panel", canvas, {0, 0}, {600, 400});
    RectTransform::Of(panel)->SetLocalScale({0.5f, 0.5f, 1});
    GameObject& corner = engine.CreateObject("Corner", &panel);
    RectTransform& rect = RectTransform::Ensure(corner);
    rect.SetAnchors({1, 1}, {1, 1});
    // With pivot and anchors all at (1, 1) and no offset, the rectangle's top-right corner
    // coincides with the panel's, and its size extends left and down from there.
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});

    // Panel: centred, 600 × 400 units at half scale, on a screen at half scale: 150 × 100 pixels.
    EXPECT_EQ(RectTransform::Of(panel)->WorldRect(), (Rect{270 - 75, 490 - 50, 150, 100}));
    // Corner: its top-right corner on the panel's, 100 units at a quarter: 25 pixels.
    EXPECT_EQ(rect.WorldRect(), (Rect{270 + 75 - 25, 490 + 50 - 25, 25, 25}));
}

// Sizes are kept between changes; every change that moves a size must be seen by a
// rectangle whose size was read before it.
TEST(RectTransformTest, AKeptSizeFollowsEveryChangeAboveIt) {
    // One change made above the leaf, and the leaf size it must lead to. The leaf is always 20
    // less on each axis than the nearest rectangle above it, so expected values are that
    // rectangle's size minus 20.
    struct Case {
        const char* name;
        std::function<void(Engine&, GameObject& panel, GameObject& middle, GameObject& other)> change;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {"the parent resized", [](Engine&, GameObject& panel, GameObject&, GameObject&) { RectTransform::Of(panel)->SetSizeDelta({300, 200}); },
         {280, 180}},
        {"the parent's size set", [](Engine&, GameObject& panel, GameObject&, GameObject&) { RectTransform::Of(panel)->SetSize({500, 100}); },
         {480, 80}},
        {"the parent stretched by its anchors",
         [](Engine&, GameObject& panel, GameObject&, GameObject&) {
             // Stretching keeps the size delta of 600 × 400, which now adds to the canvas width:
             // 1080 + 600 = 1680 wide. The vertical anchors still meet, so the height stays 400.
             RectTransform::Of(panel)->SetAnchors({0, 0}, {1, 0});
         },
         {1080 + 600 - 20, 380}},
        {"the parent's whole layout set",
         [](Engine&, GameObject& panel, GameObject&, GameObject&) {
             RectLayout layout = RectTransform::Of(panel)->Layout();
             layout.SizeDelta = {100, 50};
             RectTransform::Of(panel)->SetLayout(layout);
         },
         {80, 30}},
        {"moved under another parent",
         [](Engine&, GameObject&, GameObject& middle, GameObject& other) { middle.SetParent(&other); }, {180, 80}},
        {"a rectangle added between", [](Engine&, GameObject&, GameObject& middle, GameObject&) {
             // The object between gains a rectangle of its own, so the leaf must stop measuring
             // against the panel and use 50 × 40 instead.
             RectTransform::Ensure(middle).SetSizeDelta({50, 40});
         },
         {30, 20}},
        {"the parent's rectangle destroyed",
         [](Engine& engine, GameObject& panel, GameObject&, GameObject&) { engine.Destroy(*RectTransform::Of(panel)); },
         {1080 - 20, 1960 - 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine, because the changes reparent objects and destroy
        // components that the next case needs intact.
        UiHarness ui(540, 980);
        Engine& engine = ui.GetEngine();
        GameObject& canvas = MakeCanvas(engine);
        GameObject& panel = MakeRect(engine, "Panel", canvas, {0, 0}, {600, 400});
        GameObject& other = MakeRect(engine, "Other", canvas, {0, 0}, {200, 100});
        // An object without a rectangle between the panel and the leaf.
        GameObject& middle = engine.CreateObject("Middle", &panel);
        RectTransform& leaf = RectTransform::Ensure(engine.CreateObject("Leaf", &middle));
        leaf.SetAnchors({0, 0}, {1, 1});
        leaf.SetSizeDelta({-20, -20});
        // This read is part of the setup: it makes the leaf work out its size before the change,
        // so an outdated value would show up afterwards. Middle has no rectangle, so the leaf
        // measures against the panel's 600 × 400.
        ASSERT_EQ(leaf.Size(), (Vector2{580, 380}));
        c.change(engine, panel, middle, other);
        EXPECT_EQ(leaf.Size(), c.expected);
        EXPECT_EQ(leaf.LocalRect().Width, c.expected.X);
    }
}

TEST(RectTransformTest, SettingSizeOrWorldPositionChangesOnlyTheOffsets) {
    UiHarness ui(540, 980);
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    GameObject& strip = engine.CreateObject("Strip", &canvas);
    RectTransform& rect = RectTransform::Ensure(strip);
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSize({800, 120});
    // The anchors already span the canvas width of 1080, so a width of 800 is stored as -280.
    // Vertically the anchors meet, and the delta is the height itself.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{800 - 1080, 120}));
    EXPECT_EQ(rect.Size(), (Vector2{800, 120}));

    rect.SetWorldPosition({270, 100});
    EXPECT_EQ(rect.WorldPosition(), (Vector2{270, 100}));
    // The anchors' centre is at pixel (270, 490). The target is 390 pixels below it, and at two
    // units a pixel that is an offset of -780.
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, (100 - 490) * 2.f}));
    EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 0.5f}));
}

}  // namespace
}  // namespace engine
