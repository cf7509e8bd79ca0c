#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollIndicator.h"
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

    // Queues one pointer event at a screen point (Y up) as a backend does (Y down).
    void Queue(PointerAction action, int pointer, Vector2 screenPoint) {
        PointerInput event;
        event.Action = action;
        event.PointerId = pointer;
        event.Position = {screenPoint.X, 980 - screenPoint.Y};
        Input::Of(engine).QueuePointer(event);
    }
    // A flick of one pointer: pressed, moved in steps of a frame each, released.
    void Flick(int pointer, Vector2 from, Vector2 to, int steps) {
        Queue(PointerAction::Down, pointer, from);
        ui.Step();
        for (int i = 1; i <= steps; ++i) {
            Queue(PointerAction::Move, pointer, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            ui.Step();
        }
        Queue(PointerAction::Up, pointer, to);
        ui.Step();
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

// The indicator's handle is as long against its track as the view against the content,
// and lies where the view lies over the content; content that fits shows no handle.
TEST_F(ScrollRectTest, AnIndicatorShowsHowMuchOfTheContentIsInViewAndWhere) {
    GameObject& trackObject = engine.CreateObject("Track", &scroll->GetGameObject());
    RectTransform& track = RectTransform::Ensure(trackObject);
    track.SetAnchors({1, 0}, {1, 1});
    track.SetSizeDelta({10, -200});  // 800 long
    GameObject& handleObject = engine.CreateObject("Handle", &trackObject);
    RectTransform& handle = RectTransform::Ensure(handleObject);
    handle.SetSizeDelta({0, 0});
    auto& indicator = trackObject.AddComponent<ScrollIndicator>();
    indicator.Scroll = scroll;
    indicator.Handle = &handle;
    struct Case {
        float Content;
        float Position;  // vertical, 1 at the top
        bool Shown;
        float Length;
        float FromTop;  // the handle's top below the track's
    };
    for (const Case& c : {Case{3000, 1, true, 800.f / 3, 0}, Case{3000, 0, true, 800.f / 3, 800 - 800.f / 3},
                          Case{3000, 0.5f, true, 800.f / 3, (800 - 800.f / 3) / 2}, Case{2000, 1, true, 400, 0},
                          Case{40000, 1, true, 40, 0}, Case{800, 1, false, 0, 0}}) {
        SCOPED_TRACE(c.Content);
        SCOPED_TRACE(c.Position);
        content->SetSizeDelta({0, c.Content});
        scroll->SetVerticalNormalizedPosition(c.Position);
        ui.Step();
        EXPECT_EQ(handleObject.ActiveSelf(), c.Shown);
        if (!c.Shown) continue;
        const Rect bar = track.WorldRect(), knob = handle.WorldRect();
        const float scale = bar.Height / 800;
        EXPECT_NEAR(knob.Height, c.Length * scale, 0.5f);
        EXPECT_NEAR(bar.Y + bar.Height - (knob.Y + knob.Height), c.FromTop * scale, 0.5f);
        EXPECT_NEAR(knob.Width, bar.Width, 0.01f);
    }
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

TEST_F(ScrollRectTest, AFingerFlickScrollsAndGlidesAsAMouseDragDoes) {
    Vector2 centre = ui.CenterOf(*ui.Find("Canvas/View"));
    struct Run {
        float Released, Glided;
    };
    auto flick = [&](int pointer) {
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        ui.Step();
        Flick(pointer, centre, centre + Vector2{0, 150}, 5);
        Run run{content->AnchoredPosition().Y, 0};
        ui.StepSeconds(0.5);
        run.Glided = content->AnchoredPosition().Y;
        return run;
    };
    const Run mouse = flick(0);
    EXPECT_GT(mouse.Glided, mouse.Released);
    for (int finger : {1, 2}) {
        const Run touch = flick(finger);
        EXPECT_FLOAT_EQ(touch.Released, mouse.Released) << "finger " << finger;
        EXPECT_FLOAT_EQ(touch.Glided, mouse.Glided) << "finger " << finger;
    }
}

TEST_F(ScrollRectTest, ASecondFingerLeavesTheDragToTheFirst) {
    Vector2 centre = ui.CenterOf(*ui.Find("Canvas/View"));
    // The first finger starts dragging at +10 and moves 50 further.
    Queue(PointerAction::Down, 1, centre);
    Queue(PointerAction::Move, 1, centre + Vector2{0, 10});
    ui.Step();
    Queue(PointerAction::Move, 1, centre + Vector2{0, 60});
    ui.Step();
    const float underFirst = content->AnchoredPosition().Y;
    ASSERT_GT(underFirst, 0);
    // A second finger lands, pulls the other way and lifts: the content stays under the first.
    Queue(PointerAction::Down, 2, centre - Vector2{0, 150});
    ui.Step();
    Queue(PointerAction::Move, 2, centre - Vector2{0, 100});
    ui.Step();
    Queue(PointerAction::Move, 2, centre - Vector2{0, 20});
    ui.Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, underFirst);
    Queue(PointerAction::Up, 2, centre - Vector2{0, 20});
    ui.Step();
    EXPECT_TRUE(scroll->IsDragging());
    Queue(PointerAction::Move, 1, centre + Vector2{0, 110});
    ui.Step();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().Y, 2 * underFirst);
    Queue(PointerAction::Up, 1, centre + Vector2{0, 110});
    ui.Step();
    EXPECT_FALSE(scroll->IsDragging());
}

// Content let go past its bounds springs back and then rests at the bound: it does not
// chase the bound by steps too small to see, so nothing is drawn anew frame after frame
// in a view that looks still. The bound is found through the window's scale, which is
// exact only at some window sizes.
TEST(ScrollRectRestTest, ContentSpringsBackAndThenRestsAtEveryWindowSize) {
    const std::pair<int, int> windows[] = {{540, 980}, {1800, 900}, {370, 672}, {1960, 1080}, {468, 1014}, {700, 1070}};
    for (const auto& [width, height] : windows) {
        for (float start : {-600.0f, -3.0f, 2600.0f}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " from " + std::to_string(start));
            UiHarness ui(width, height);
            Engine& engine = ui.GetEngine();
            GameObject& canvas = MakeCanvas(engine);
            Image& view = MakeImage(engine, "View", canvas, {0, 37.3f}, {800, 1000}, {1, 1, 1, 1});
            GameObject& contentObject = engine.CreateObject("Content", &view.GetGameObject());
            RectTransform& content = RectTransform::Ensure(contentObject);
            content.SetAnchors({0, 1}, {1, 1});
            content.SetPivot({0.5f, 1});
            content.SetSizeDelta({0, start > 0 ? 3000.0f : 700.0f});
            ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
            scroll.Content = &content;
            scroll.Horizontal = false;
            content.SetAnchoredPosition({0, start});
            ui.StepSeconds(3);
            const float bound = start > 0 ? 2000.0f : 0.0f;
            const float rest = content.AnchoredPosition().Y;
            EXPECT_NEAR(rest, bound, 0.01f);
            for (int frame = 0; frame < 60; ++frame) {
                ui.Step();
                ASSERT_EQ(content.AnchoredPosition().Y, rest) << frame + 1 << " frames later";
            }
            EXPECT_EQ(scroll.Velocity(), Vector2{});
        }
    }
}

}  // namespace
}  // namespace engine
