/*
 * Checks how a press travels through the UI: which object under the pointer gets the click, what
 * stops it, and how a button's tint follows its state. Buttons made by the fixture push their name
 * into one shared list, so a test reads from it both who reacted and in what order. The 540 × 980
 * screen shows the 1080 × 1960 reference area at half scale, so a drag given in pixels covers
 * twice as many layout units.
 */
#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerClickAction.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::MakeRect;

class ClickRoutingTest : public ::testing::Test {
protected:
    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);

    Button& MakeButton(const std::string& name, Vector2 position) {
        Image& image = MakeImage(engine, name, canvas, position, {300, 120}, {1, 1, 1, 1});
        Button& button = image.GetGameObject().AddComponent<Button>();
        button.OnClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

TEST_F(ClickRoutingTest, AClickReachesTheButtonUnderThePointerOnce) {
    MakeButton("Ok", {0, 0});
    MakeButton("Cancel", {0, -300});
    EXPECT_TRUE(ui.Click("Canvas/Ok"));
    EXPECT_TRUE(ui.Click("Canvas/Cancel"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Cancel"}));
}

TEST_F(ClickRoutingTest, CoveredOrNonInteractableButtonsDoNotReact) {
    Button& ok = MakeButton("Ok", {0, 0});
    // The cover fills the reference area and is half transparent, yet it still takes the pointer,
    // because as a later sibling it lies over the button.
    Image& cover = MakeImage(engine, "Cover", canvas, {0, 0}, {1080, 1960}, {0, 0, 0, 0.5f});
    EXPECT_FALSE(ui.Click("Canvas/Ok"));
    EXPECT_TRUE(clicks.empty());

    cover.GetGameObject().SetActive(false);
    ok.SetInteractable(false);
    // Click gives true here although no listener runs: its result tells whether the pointer
    // reached the object, not whether the button reacted.
    EXPECT_TRUE(ui.Click("Canvas/Ok"));
    EXPECT_TRUE(clicks.empty());

    ok.SetInteractable(true);
    ok.OnClick.RemoveAllListeners();
    ui.Click("Canvas/Ok");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ClickRoutingTest, ReleasingElsewhereOrDraggingAwayIsNoClick) {
    MakeButton("Ok", {0, 0});
    Vector2 centre = ui.CenterOf(*ui.Find("Canvas/Ok"));
    // The button is 120 units high, which is 60 pixels, so a release 300 pixels from its centre
    // lies well outside it.
    ui.Drag(centre, centre + Vector2{0, 300}, 4);
    EXPECT_TRUE(clicks.empty());
    // A small wobble inside the button is still a click.
    ui.Drag(centre, centre + Vector2{4, 0}, 2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ClickRoutingTest, PlainObjectsTakeTapsOnAnythingBelowThem) {
    GameObject& tab = MakeRect(engine, "Tab", canvas, {0, 0}, {1080, 1960});
    auto& tap = tab.AddComponent<PointerClickAction>();
    int taps = 0;
    tap.OnClick.AddListener([&](PointerEventData&) { ++taps; });
    MakeImage(engine, "Picture", tab, {0, 300}, {200, 200}, {1, 0, 0, 1});
    // MakeButton parents to the canvas, so the button has to move under the tab before the path
    // Canvas/Tab/Ok exists.
    MakeButton("Ok", {0, -300}).GetGameObject().SetParent(&tab);

    EXPECT_TRUE(ui.Click("Canvas/Tab/Picture"));
    EXPECT_EQ(taps, 1);
    // A button below takes its own click; the tab does not hear it.
    ui.Click("Canvas/Tab/Ok");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ClickRoutingTest, TheTargetGraphicCrossFadesToTheStateTint) {
    Button& ok = MakeButton("Ok", {0, 0});
    Graphic& graphic = *ok.TargetGraphic;
    ui.Step();
    EXPECT_EQ(graphic.Tint(), ok.Colors.Normal);
    ok.SetInteractable(false);
    // After 0.05 s the fade is still under way; by 0.11 s in all it has arrived at the disabled
    // tint.
    ui.StepSeconds(0.05);
    EXPECT_GT(graphic.Tint().A, ok.Colors.Disabled.A);
    ui.StepSeconds(0.06);
    EXPECT_EQ(graphic.Tint(), ok.Colors.Disabled);
    EXPECT_FLOAT_EQ(ok.Colors.Disabled.A, 128.f / 255.f);
    EXPECT_FLOAT_EQ(graphic.DrawnColor().A, 128.f / 255.f);
}

}  // namespace
}  // namespace engine
