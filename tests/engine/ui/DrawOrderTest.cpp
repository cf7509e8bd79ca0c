/*
 * Checks that what is drawn on top is also what the pointer hits, with images overlapping at the
 * screen centre. The fixture's two helpers look at the same point, one by rendering a frame and
 * reading its pixel, the other by asking the event system. Sibling order, activity, masks and
 * canvas sort order are then changed between calls. Pixels read as RGBA bytes, so 0xff0000ff is
 * opaque red and 0x0000ffff opaque blue.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class DrawOrderTest : public ::testing::Test {
protected:
    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);

    // Renders anew on each call, so a change made just before it shows in the pixel.
    std::uint32_t PixelAtCentre() { return ui.Backend().Render().PixelAt(270, 490); }
    GameObject* HitAtCentre() { return ui.Ui().Events().ObjectUnder({270, 490}); }
};

TEST_F(DrawOrderTest, LaterSiblingsDrawOverEarlierOnesAndTakeThePointer) {
    Image& red = MakeImage(engine, "Red", canvas, {0, 0}, {200, 200}, kRed);
    Image& blue = MakeImage(engine, "Blue", canvas, {0, 0}, {200, 200}, kBlue);
    EXPECT_EQ(PixelAtCentre(), 0x0000ffffu);
    EXPECT_EQ(HitAtCentre(), &blue.GetGameObject());

    red.GetGameObject().SetAsLastSibling();
    EXPECT_EQ(PixelAtCentre(), 0xff0000ffu);
    EXPECT_EQ(HitAtCentre(), &red.GetGameObject());
}

TEST_F(DrawOrderTest, InactiveObjectsAndNonTargetsAreSkipped) {
    Image& red = MakeImage(engine, "Red", canvas, {0, 0}, {200, 200}, kRed);
    Image& blue = MakeImage(engine, "Blue", canvas, {0, 0}, {200, 200}, kBlue);
    // Blue still lies on top, but the pointer now passes through it to red.
    blue.RaycastTarget = false;
    EXPECT_EQ(HitAtCentre(), &red.GetGameObject());
    blue.GetGameObject().SetActive(false);
    EXPECT_EQ(PixelAtCentre(), 0xff0000ffu);
    red.SetEnabled(false);
    EXPECT_EQ(HitAtCentre(), nullptr);
}

TEST_F(DrawOrderTest, MasksClipDrawingAndHitTestingOfTheirChildren) {
    Image& viewport = MakeImage(engine, "Viewport", canvas, {0, 0}, {200, 200}, {1, 1, 1, 1});
    // The mask goes on clipping while its own white image is left undrawn.
    viewport.GetGameObject().AddComponent<Mask>().ShowMaskGraphic = false;
    // A child wider than the viewport, to the right: only its part inside shows.
    Image& child = MakeImage(engine, "Child", viewport.GetGameObject(), {150, 0}, {200, 200}, kRed);
    const FrameBuffer& frame = ui.Backend().Render();
    EXPECT_EQ(frame.PixelAt(270 + 40, 490), 0xff0000ffu);  // inside both (viewport spans ±50 px)
    // At half scale the viewport covers x 220 to 320 and the child, centred 75 pixels to the
    // right, 295 to 395. So 310 lies in both, 330 in the child alone and 230 in the viewport
    // alone.
    EXPECT_EQ(frame.PixelAt(270 + 60, 490), 0x000000ffu);  // outside the mask: background
    EXPECT_EQ(frame.PixelAt(270 - 40, 490), 0x000000ffu);  // hidden mask graphic
    EXPECT_EQ(ui.Ui().Events().ObjectUnder({270 + 40, 490}), &child.GetGameObject());
    EXPECT_EQ(ui.Ui().Events().ObjectUnder({270 + 60, 490}), nullptr);
}

TEST_F(DrawOrderTest, RootCanvasesDrawBySortOrder) {
    GameObject& front = MakeCanvas(engine, "Front");
    front.GetComponent<Canvas>()->SortOrder = 10;
    MakeImage(engine, "Red", front, {0, 0}, {200, 200}, kRed);
    MakeImage(engine, "Blue", canvas, {0, 0}, {200, 200}, kBlue);
    EXPECT_EQ(PixelAtCentre(), 0xff0000ffu);
    // Front was created after the other canvas, so blue on top here shows that the sort order
    // outranks the order of creation.
    front.GetComponent<Canvas>()->SortOrder = -1;
    EXPECT_EQ(PixelAtCentre(), 0x0000ffffu);
}

}  // namespace
}  // namespace engine
