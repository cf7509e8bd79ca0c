#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "engine/ui/Mask.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;

// A vertical view 1000 high over content of a chosen height, anchored at its top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        Image& view = MakeImage(engine, "View", canvas, {0, 0}, {800, 1000}, {1, 1, 1, 1});
        view.GetGameObject().AddComponent<Mask>();
        GameObject& contentObject = engine.CreateObject("Content", &view.GetGameObject());
        content = &RectTransform::Ensure(contentObject);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        contentObject.AddComponent<Image>().SetColor({0, 0, 1, 1});
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        scroll->Content = content;
        scroll->Horizontal = false;
    }

    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomZeroToTopOne) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 2000);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 1500);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.25f);
    // Content that fits reads 0 or 1: 0 while it rests against the top, 1 once it sinks below.
    content->SetSizeDelta({0, 500});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    content->SetAnchoredPosition({0, -600});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, DraggingScrollsAndInertiaGlidesThenStops) {
    Vector2 centre = ui.CenterOf(*ui.Find("Canvas/View"));
    ui.Drag(centre, centre + Vector2{0, 150}, 5);  // 150 pixels = 300 units at this scale
    float afterDrag = content->AnchoredPosition().Y;
    EXPECT_GT(afterDrag, 250);
    EXPECT_GT(scroll->Velocity().Y, 0);
    ui.StepSeconds(0.5);
    float glided = content->AnchoredPosition().Y;
    EXPECT_GT(glided, afterDrag);
    ui.StepSeconds(10);
    EXPECT_EQ(scroll->Velocity().Y, 0);
    EXPECT_LE(content->AnchoredPosition().Y, 2000);
}

TEST_F(ScrollRectTest, OverscrollSpringsBackInsideTheBounds) {
    Vector2 centre = ui.CenterOf(*ui.Find("Canvas/View"));
    ui.Drag(centre, centre - Vector2{0, 200}, 5);  // pulled down past the top
    EXPECT_LT(content->AnchoredPosition().Y, 0);
    ui.StepSeconds(2);
    EXPECT_NEAR(content->AnchoredPosition().Y, 0, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsWithinTheBounds) {
    Vector2 centre = ui.CenterOf(*ui.Find("Canvas/View"));
    ui.Wheel(centre, -3);  // towards the user: reads further down
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 3 * scroll->ScrollSensitivity);
    ui.Wheel(centre, 100);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 0);
}

}  // namespace
}  // namespace engine
