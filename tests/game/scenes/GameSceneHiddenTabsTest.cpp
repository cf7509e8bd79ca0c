// The tabs that are not shown never show, whatever the window's shape: wider screens give
// the layout more width than the parked tabs' offset, and during the slide two tabs
// share the viewport area.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;

const char* const kTabs[] = {"", "ChatView", "TimelineView", "FollowerView", "SettingView"};

struct ScreenCase {
    const char* Name;
    int Width;
    int Height;
    // Safe-area inset on the left and right (a landscape notch): the viewport area is
    // then narrower than the screen.
    int SideInset = 0;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.Name; }

class HiddenTabsTest : public GameSceneTest {
protected:
    void Resize(const ScreenCase& c) {
        engine::Screen screen;
        screen.Width = c.Width;
        screen.Height = c.Height;
        screen.SafeArea = {static_cast<float>(c.SideInset), 0, static_cast<float>(c.Width - 2 * c.SideInset),
                           static_cast<float>(c.Height)};
        harness.Backend().SetScreen(screen);
    }
    engine::GameObject& Tab(int tab) const {
        return *harness.Find(std::string("GameScene/SafeArea/Viewports/") + kTabs[tab]);
    }
    std::vector<std::uint8_t> Frame() {
        const engine::FrameBuffer& frame = harness.Backend().Render();
        width_ = frame.Width();
        height_ = frame.Height();
        const std::uint8_t* data = frame.Data();
        return {data, data + static_cast<std::size_t>(frame.Width()) * static_cast<std::size_t>(frame.Height()) * 4};
    }
    // The frame drawn with these tabs switched off (and then on again).
    std::vector<std::uint8_t> FrameWithout(std::initializer_list<int> tabs) {
        for (int tab : tabs) Tab(tab).SetActive(false);
        std::vector<std::uint8_t> frame = Frame();
        for (int tab : tabs) Tab(tab).SetActive(true);
        return frame;
    }
    // Pixels that differ between two frames and lie outside the frame rows and columns
    // of a world rectangle (all of them for an empty one).
    int ChangedOutside(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, engine::Rect inside) const {
        const int width = width_, height = height_;
        int changed = 0;
        for (int y = 0; y < height; ++y) {
            const float worldY = static_cast<float>(height - 1 - y) + 0.5f;
            for (int x = 0; x < width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
                bool same = a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2];
                if (!same && !inside.Contains({static_cast<float>(x) + 0.5f, worldY})) ++changed;
            }
        }
        return changed;
    }

private:
    // The size of the frames drawn last.
    int width_ = 0;
    int height_ = 0;
};

class HiddenTabsOnScreenTest : public HiddenTabsTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(HiddenTabsOnScreenTest, OnlyTheShownTabsAreDrawnAtRestAndDuringTheSlide) {
    Resize(GetParam());
    EnterRunningGame();
    const engine::Rect viewports = engine::RectTransform::Of(*harness.Find("GameScene/SafeArea/Viewports"))->WorldRect();
    ASSERT_FALSE(viewports.IsEmpty());

    // At rest on the chat: the frame is the one drawn without the three other tabs.
    EXPECT_EQ(ChangedOutside(Frame(), FrameWithout({2, 3, 4}), {}), 0);

    // Chat to followers: on every few frames of the slide, the two tabs not in it add
    // nothing, and the two in it draw only inside the viewport area.
    ASSERT_TRUE(harness.Click("GameScene/SafeArea/TabBar/Follower"));
    for (int frame = 0; frame < 24; frame += 6) {
        SCOPED_TRACE(frame);
        const std::vector<std::uint8_t> shown = Frame();
        EXPECT_EQ(ChangedOutside(shown, FrameWithout({2, 4}), {}), 0);
        EXPECT_EQ(ChangedOutside(shown, FrameWithout({1, 2, 3, 4}), viewports), 0);
        harness.Step(6);
    }
    // Over: the chat, parked on the left now, and the others are not drawn.
    ASSERT_EQ(Scene().CurrentSelectedViewport, eSelectedViewportType::FOLLOWERVIEW);
    EXPECT_FLOAT_EQ(X("FollowerView"), 0);
    EXPECT_EQ(ChangedOutside(Frame(), FrameWithout({1, 2, 4}), {}), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, HiddenTabsOnScreenTest,
                         ::testing::Values(ScreenCase{"Reference", 1080, 1960}, ScreenCase{"Landscape3x2", 1080, 720},
                                           ScreenCase{"Wide16x9", 1600, 900}, ScreenCase{"Ultrawide", 2560, 1080},
                                           ScreenCase{"VeryWide", 2400, 400}, ScreenCase{"VeryTall", 500, 2400},
                                           ScreenCase{"WideWithNotch", 2400, 1080, 150}),
                         [](const ::testing::TestParamInfo<ScreenCase>& shown) { return std::string(shown.param.Name); });

// The window made wider after the tabs were parked beside a narrow one.
TEST_F(HiddenTabsTest, AWindowWidenedAfterASwitchShowsNoParkedTab) {
    EnterRunningGame();
    ASSERT_TRUE(harness.Click("GameScene/SafeArea/TabBar/Follower"));
    harness.StepSeconds(0.5);
    Resize({"Ultrawide", 2560, 1080});
    harness.Step();
    EXPECT_EQ(ChangedOutside(Frame(), FrameWithout({1, 2, 4}), {}), 0);
}

}  // namespace
}  // namespace quorvel
