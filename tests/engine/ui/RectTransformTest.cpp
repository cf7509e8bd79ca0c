#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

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
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 100});

    // Panel: centred, 600 × 400 units at half scale, on a screen at half scale: 150 × 100 pixels.
    EXPECT_EQ(RectTransform::Of(panel)->WorldRect(), (Rect{270 - 75, 490 - 50, 150, 100}));
    // Corner: its top-right corner on the panel's, 100 units at a quarter: 25 pixels.
    EXPECT_EQ(rect.WorldRect(), (Rect{270 + 75 - 25, 490 + 50 - 25, 25, 25}));
}

TEST(RectTransformTest, SettingSizeOrWorldPositionChangesOnlyTheOffsets) {
    UiHarness ui(540, 980);
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    GameObject& strip = engine.CreateObject("Strip", &canvas);
    RectTransform& rect = RectTransform::Ensure(strip);
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSize({800, 120});
    EXPECT_EQ(rect.SizeDelta(), (Vector2{800 - 1080, 120}));
    EXPECT_EQ(rect.Size(), (Vector2{800, 120}));

    rect.SetWorldPosition({270, 100});
    EXPECT_EQ(rect.WorldPosition(), (Vector2{270, 100}));
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, (100 - 490) * 2.f}));
    EXPECT_EQ(rect.AnchorMin(), (Vector2{0, 0.5f}));
}

}  // namespace
}  // namespace engine
