/*
 * Opens and closes the pause menu over a running game and checks input, drawing and saving around
 * it. Opening disables the shown tab and closing enables it again, which the recorded events make
 * visible; tab 1 is the chat. The back key and the buttons lead to the same opening and closing,
 * and requests made while the menu is moving are ignored. Quitting goes to the lobby and saves
 * first, but only if the conversation was running.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/SceneManager.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/MenuViewUIController.h"
#include "tests/engine/support/UiFixtures.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;
using testing::SceneEvents;
using Events = std::vector<std::string>;

const char* const kMenu = "GameScene/UICanvas/UICanvas_Menu";

// Both helpers dereference what they look up, so they may be used only while the game scene is set
// up.
class MenuTest : public GameSceneTest {
protected:
    bool Shown() const { return harness.Find(kMenu)->ActiveSelf(); }
    MenuViewUIController& Menu() const { return *MenuViewUIController::Instance; }
};

TEST_F(MenuTest, TheBackKeyOpensTheMenuAndClosesItOnceItHasOpened) {
    EnterRunningGame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Menu().Text_Return->GetText(), T(9));
    EXPECT_EQ(Menu().Text_Quit->GetText(), T(10));

    harness.PressBack();
    EXPECT_TRUE(Shown());
    // The buttons stay locked during the opening, so a quick tap cannot close a menu that is still
    // appearing.
    EXPECT_FALSE(Menu().Button_Return->IsInteractable());
    EXPECT_EQ(SceneEvents, Events{"disable 1"});
    harness.Step(2);
    harness.PressBack();  // during the opening: nothing new, nothing closed
    EXPECT_TRUE(Shown());
    // With the two frames before it this makes about 0.28 s, enough for the opening to end and the
    // colours to reach their final values.
    harness.StepSeconds(0.25);
    EXPECT_TRUE(Menu().Button_Return->IsInteractable());
    EXPECT_EQ(Menu().Image_Background->GetColor(), (engine::Color{0, 0, 0, 0.8f}));
    EXPECT_EQ(Menu().Text_Quit->GetColor(), (engine::Color{1, 0.6f, 0, 1}));
    Shot("game-menu");

    harness.PressBack();
    EXPECT_FALSE(Menu().Button_Return->IsInteractable());
    // The tab is enabled as soon as the closing starts, while the menu is still visible.
    EXPECT_EQ(SceneEvents, (Events{"disable 1", "enable 1"}));
    // The two waits bracket the closing: still shown after 0.15 s, hidden by 0.25 s.
    harness.StepSeconds(0.15);
    EXPECT_TRUE(Shown());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(Shown());
    // Closed over the chat tab: the chat is enabled once more to go on.
    EXPECT_EQ(SceneEvents, (Events{"disable 1", "enable 1", "enable 1"}));
    // A closed menu answers false, which tells the back key that nothing was handled and lets the
    // press open the menu again.
    EXPECT_FALSE(Menu().CloseUI());
}

// The story's screens lie under the menu in the same canvas; whatever they show, the
// menu's card and buttons, labels included, must not change by a single pixel.
TEST_F(MenuTest, TheCardLooksTheSameOverAnyScreen) {
    EnterRunningGame();
    harness.PressBack();
    harness.StepSeconds(0.3);
    const engine::Rect card = engine::RectTransform::Of(*harness.Find(std::string(kMenu) + "/Panel"))->WorldRect();
    ASSERT_FALSE(card.IsEmpty());
    // The card less its rounded corners, in frame rows (Y down).
    auto cardPixels = [&] {
        // Leaves out 24 units on each side, where the rounded corners let the screen behind show
        // through. A card from 600 to 1300 is read from 624 to 1275.
        const engine::FrameBuffer& frame = harness.Backend().Render();
        std::vector<std::uint32_t> pixels;
        for (int y = static_cast<int>(card.Y) + 24; y < static_cast<int>(card.YMax()) - 24; ++y) {
            for (int x = static_cast<int>(card.X) + 24; x < static_cast<int>(card.XMax()) - 24; ++x) {
                // World rows count from the bottom and frame rows from the top, so the row is
                // flipped: in a frame 1960 rows high, 624 becomes 1335.
                pixels.push_back(frame.PixelAt(x, frame.Height() - 1 - y));
            }
        }
        return pixels;
    };
    // The picture over the ordinary chat is the reference for all the screens tried below.
    const std::vector<std::uint32_t> overChat = cardPixels();

    engine::GameObject& canvas = *harness.Find("GameScene/UICanvas");
    const engine::Color busy[] = {{1, 1, 1, 1}, {1, 0.6f, 0, 1}, {0.9f, 0.85f, 0.75f, 1}};
    for (engine::Color behind : busy) {
        // The sum labels the colour in a failure message: 3 for white, 1.6 for orange and 2.5 for
        // the pale one.
        SCOPED_TRACE(behind.R + behind.G + behind.B);
        engine::GameObject& screen = engine::testing::MakeFill(engine, "Busy", canvas);
        // First among its siblings, the added screen is drawn before the menu and so lies under
        // it, as the story's screens do.
        screen.SetSiblingIndex(0);
        screen.AddComponent<engine::Image>().SetColor(behind);
        // Large dark text gives the background sharp edges, which would show through a slightly
        // transparent card more clearly than a flat colour.
        engine::Text& title = engine::testing::MakeLabel(engine, "Title", screen, {0, 120}, {1000, 600},
                                                         "It Sounded Like Her, It Sounded Like Her", "Fonts/NotoSans-Bold", 110);
        title.SetColor({0.1f, 0.1f, 0.1f, 1});
        const std::vector<std::uint32_t> over = cardPixels();
        ASSERT_EQ(over.size(), overChat.size());
        std::size_t changed = 0;
        // Each comparison adds 0 or 1, so a failure reports one number of changed pixels instead
        // of printing two long lists.
        for (std::size_t i = 0; i < over.size(); ++i) changed += over[i] != overChat[i];
        EXPECT_EQ(changed, 0u);
        // The screen is destroyed and a frame passes before the next colour, so only one added
        // screen lies behind the card at a time.
        engine.Destroy(screen);
        harness.Step();
    }
}

// The menu is opened and closed by buttons here, so the handler its opening left for the back key
// is never used up. That leftover must not swallow the next press.
TEST_F(MenuTest, AfterTheReturnButtonOneBackKeyOpensTheMenuAgain) {
    EnterRunningGame();
    ASSERT_TRUE(harness.Click("GameScene/SafeArea/TopPanel/MenuButton"));
    harness.StepSeconds(0.3);
    ASSERT_TRUE(harness.Click(std::string(kMenu) + "/Panel/Return"));
    harness.StepSeconds(0.3);
    ASSERT_FALSE(Shown());
    harness.PressBack();  // the stale handler returns false, then the menu opens
    EXPECT_TRUE(Shown());
}

TEST_F(MenuTest, QuitSavesTheRunningGameAndLoadsTheLobby) {
    EnterRunningGame();
    harness.PressBack();
    harness.StepSeconds(0.3);
    // Differs from the stored id, so finding 10000111 afterwards proves that the click itself
    // saved.
    GameData::Data_ID(10000111);
    ASSERT_TRUE(harness.Click(std::string(kMenu) + "/Panel/Quit"));
    EXPECT_FALSE(Menu().Button_Quit->IsInteractable());
    // Checked before any frame passes: the save is complete when the click returns, ahead of the
    // fade and the scene change.
    EXPECT_EQ(GameData::LoadData_ID(), 10000111);
    EXPECT_EQ(GameData::LoadData_ChatData(0).size(), 2u);
    harness.StepSeconds(3);
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);
    ASSERT_TRUE(LobbySceneUIController::Instance);
    EXPECT_NE(LobbySceneUIController::Instance->OnESCActionStack, nullptr);
}

TEST_F(MenuTest, QuitDuringThePrologueSavesNothing) {
    EnterFrom(10000100);
    harness.StepSeconds(1.6);
    // The menu is opened by a direct call, since the prologue is on screen and the test is only
    // about quitting.
    Menu().ShowUI();
    harness.StepSeconds(0.3);
    GameData::Data_ID(10000111);
    ASSERT_TRUE(harness.Click(std::string(kMenu) + "/Panel/Quit"));
    harness.StepSeconds(3);
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);
    // The lobby is reached all the same, but the stored position is still the chapter's start and
    // not the running 10000111.
    EXPECT_EQ(GameData::LoadData_ID(), 10000100);
}

}  // namespace
}  // namespace quorvel
