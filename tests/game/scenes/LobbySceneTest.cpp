/*
 * Enters the lobby through the loading screen and checks its title, start button, quit question
 * and windows. The saved id picks the day, whose texts fill the title and, after the start button,
 * the prologue of the game scene. Much here moves, so the tests wait past a slide before they
 * compare final places. The back key works through the lobby's action stack, which is why entering
 * waits for that stack and not just for the scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/PrologueViewUIController.h"
#include "game/scenes/UITitleStackView.h"
#include "game/widgets/UIPopupMessage.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;

// Builds on the game scene's fixture and adds the popup components, which the quit question needs.
// The title pointer is filled by EnterLobby and belongs to the lobby scene, so it must not be used
// once that scene has been left.
class LobbyTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterPopupComponents();
    }
    // From a fresh start into the lobby of the chapter that starts at saved.
    void EnterLobby(std::int32_t saved) {
        // Texts come before Start and the day's tables and position before the touch, so that the
        // lobby finds them all when it sets itself up.
        EnglishTexts();
        Start();
        RunUntilTouchable();
        DayTables();
        ASSERT_TRUE(GameData::Data_ID_Save(saved));
        ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
        // The instance can exist before its action stack does, and a back key pressed in between
        // would find no stack. The limit of 1000 frames turns a lobby that never appears into a
        // failed assertion instead of an endless loop.
        for (int i = 0; i < 1000 && !(LobbySceneUIController::Instance && LobbySceneUIController::Instance->OnESCActionStack); ++i) {
            harness.Step();
        }
        ASSERT_TRUE(LobbySceneUIController::Instance);
        title = harness.Find("LobbyScene/SafeArea/TitleStack")->GetComponent<UITitleStackView>();
        ASSERT_NE(title, nullptr);
    }
    // Reads the position relative to the anchor, which is what the slides change.
    float X(const engine::Component* part) const { return engine::RectTransform::Of(part->GetGameObject())->AnchoredPosition().X; }
    UITitleStackView* title = nullptr;
};

TEST_F(LobbyTest, TheTitleShowsTheDaysTextsAndSlidesInOverOneSecond) {
    EnterLobby(40000100);  // day 3
    EXPECT_EQ(title->Text_Title->GetText(), T(706));
    EXPECT_EQ(title->Text_Subtitle->GetText(), T(707));
    engine::RectTransform& subtitle = *engine::RectTransform::Of(title->Text_Subtitle->GetGameObject());
    EXPECT_EQ(subtitle.SizeDelta().X, 900);
    // The height follows the wrapped text at the fixed width of 900, plus 100 units: a text
    // needing 240 gives 340.
    EXPECT_FLOAT_EQ(subtitle.SizeDelta().Y, title->Text_Subtitle->PreferredHeight() + 100);
    // After one frame the parts must still be far left of their goals, which proves that they
    // slide instead of appearing in place.
    harness.Step();
    EXPECT_LT(X(title->Text_Title.Get()), 0);
    EXPECT_LT(X(title->Button_Start.Get()), -300);
    // Just over the slide's one second, so the exact comparisons below see the end values and not
    // a nearly finished curve.
    harness.StepSeconds(1.05);
    EXPECT_EQ(X(title->Text_Title.Get()), 490);
    EXPECT_EQ(title->RectTransform_GuideLine->AnchoredPosition().X, 500);
    EXPECT_EQ(X(title->Text_Subtitle.Get()), 490);
    EXPECT_EQ(X(title->Button_Start.Get()), 0);
    EXPECT_EQ(title->Text_Title->GetColor(), (engine::Color{1, 1, 1, 1}));
    Shot("lobby-title");
}

TEST_F(LobbyTest, TheStartButtonWorksOnceAndLeadsIntoTheGameSceneWithTheDaysPrologue) {
    EnterLobby(40000100);
    harness.StepSeconds(1.1);
    ASSERT_TRUE(harness.Click("LobbyScene/SafeArea/Start"));
    EXPECT_FALSE(title->Button_Start->IsInteractable());
    // The result of the second click is ignored; what matters is that the game scene still comes
    // up normally afterwards.
    harness.Click("LobbyScene/SafeArea/Start");
    StepUntilGameSceneSetUp();
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 2);
    // Leaving the lobby must clear its instance, or other code would take the lobby for still
    // present.
    EXPECT_FALSE(LobbySceneUIController::Instance);
    ASSERT_TRUE(PrologueViewUIController::Instance);
    EXPECT_EQ(PrologueViewUIController::Instance->Text_Title->GetText(), T(530));
    EXPECT_EQ(PrologueViewUIController::Instance->Text_Subtitle->GetText(), T(531));
}

TEST_F(LobbyTest, TheBackKeyAsksBeforeQuittingAndASecondPressCloses) {
    EnterLobby(20000100);
    // Counts the popups afresh on each call by searching below the lobby's root, so no pointer to
    // a closed popup is kept.
    auto popups = [&] {
        std::vector<UIPopupMessage*> found;
        harness.Find("LobbyScene")->GetComponentsInChildren(found);
        return found.size();
    };
    harness.PressBack();
    EXPECT_EQ(popups(), 1u);
    harness.PressBack();
    // The count is taken a frame after the closing press, which gives the popup time to be
    // removed.
    harness.Step();
    EXPECT_EQ(popups(), 0u);
    // A third press must ask again, which shows that closing took the popup's own handler off the
    // stack.
    harness.PressBack();
    EXPECT_EQ(popups(), 1u);
}

// Each window the lobby opens covers the lobby's button panel under it, so that none of
// the panel shows beside or below the window.
TEST_F(LobbyTest, EveryWindowOfTheLobbyCoversItsButtonPanel) {
    EnterLobby(20000100);
    harness.StepSeconds(3);  // the title, then the panels, have moved in
    // The lambda returns a value, so it cannot use a fatal assertion. A missing object is reported
    // with its path and yields an empty rectangle instead of a null dereference.
    auto rect = [&](const std::string& path) {
        engine::GameObject* object = harness.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? engine::RectTransform::Of(*object)->WorldRect() : engine::Rect{};
    };
    // The four buttons, from the first's left to the last's right.
    const engine::Rect first = rect("LobbyScene/SafeArea/ButtonPanel/Button_History");
    const engine::Rect last = rect("LobbyScene/SafeArea/ButtonPanel/Button_Setting");
    // The width runs from the first button's left edge to the last one's right edge: with the
    // first at 40 and the last at 800, 240 wide, it is 800 + 240 - 40 = 1000.
    const engine::Rect buttons{first.X, first.Y, last.X + last.Width - first.X, first.Height};
    auto expectCovered = [&](const std::string& window) {
        const engine::Rect panel = rect("LobbyScene/UICanvas/" + window);
        EXPECT_LE(panel.X, buttons.X) << window;
        EXPECT_GE(panel.X + panel.Width, buttons.X + buttons.Width) << window;
        // World Y grows upwards, so Y is the bottom edge, and the window must reach at least as
        // low as the buttons.
        EXPECT_LE(panel.Y, buttons.Y) << window << " ends above the bottom of the button panel: " << panel.Y << " > " << buttons.Y;
    };
    struct Case {
        const char* Button;
        const char* Window;  // its panel, under the lobby's canvas
    };
    // History and achievements open the same window, so both buttons expect the same panel.
    for (const Case& c : {Case{"Button_History", "UICanvas_History/Panel"}, Case{"Button_Achievement", "UICanvas_History/Panel"},
                          Case{"Button_Timeline", "UICanvas_Timeline/Panel"}, Case{"Button_Setting", "UICanvas_Setting/Window"}}) {
        SCOPED_TRACE(c.Button);
        ASSERT_TRUE(harness.Click(std::string("LobbyScene/SafeArea/ButtonPanel/") + c.Button));
        harness.StepSeconds(0.6);
        expectCovered(c.Window);
        // The credits open from inside the settings, so they are checked here and need a back
        // press of their own. The press after this block then closes the settings.
        if (std::string(c.Button) == "Button_Setting") {
            ASSERT_TRUE(harness.Click("LobbyScene/UICanvas/UICanvas_Setting/Window/Panel/Viewport/Content/Credit"));
            harness.StepSeconds(0.6);
            expectCovered("UICanvas_Credit/Panel");
            harness.PressBack();
            harness.StepSeconds(0.6);
        }
        // The window must be closed and its movement over before the next round, whose button lies
        // beneath it.
        harness.PressBack();
        harness.StepSeconds(0.6);
    }
}

}  // namespace
}  // namespace quorvel
