#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/MenuViewUIController.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel {
namespace {

using testing::GameSceneTest;
using testing::SceneEvents;
using Events = std::vector<std::string>;

const char* const kMenu = "GameScene/UICanvas/UICanvas_Menu";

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
    EXPECT_FALSE(Menu().Button_Return->IsInteractable());
    EXPECT_EQ(SceneEvents, Events{"disable 1"});
    harness.Step(2);
    harness.PressBack();  // during the opening: nothing new, nothing closed
    EXPECT_TRUE(Shown());
    harness.StepSeconds(0.25);
    EXPECT_TRUE(Menu().Button_Return->IsInteractable());
    EXPECT_EQ(Menu().Image_Background->GetColor(), (engine::Color{0, 0, 0, 0.8f}));
    EXPECT_EQ(Menu().Text_Quit->GetColor(), (engine::Color{1, 0.6f, 0, 1}));
    Shot("game-menu");

    harness.PressBack();
    EXPECT_FALSE(Menu().Button_Return->IsInteractable());
    EXPECT_EQ(SceneEvents, (Events{"disable 1", "enable 1"}));
    harness.StepSeconds(0.15);
    EXPECT_TRUE(Shown());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(Shown());
    // Closed over the chat tab: the chat is enabled once more to go on.
    EXPECT_EQ(SceneEvents, (Events{"disable 1", "enable 1", "enable 1"}));
    EXPECT_FALSE(Menu().CloseUI());
}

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
    GameData::Data_ID(10000111);
    ASSERT_TRUE(harness.Click(std::string(kMenu) + "/Panel/Quit"));
    EXPECT_FALSE(Menu().Button_Quit->IsInteractable());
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
    Menu().ShowUI();
    harness.StepSeconds(0.3);
    GameData::Data_ID(10000111);
    ASSERT_TRUE(harness.Click(std::string(kMenu) + "/Panel/Quit"));
    harness.StepSeconds(3);
    EXPECT_EQ(engine::SceneManager::Of(engine).ActiveSceneIndex(), 1);
    EXPECT_EQ(GameData::LoadData_ID(), 10000100);
}

}  // namespace
}  // namespace quorvel
