// The route content view and the two ways of restarting from a checkpoint: the
// content view's checkpoints in the game scene and in the lobby (LightOrDark), and the
// lobby's quick-start panel (GreyscaleAverage). A restart ends in a fresh game scene at
// the checkpoint's node with its reliabilities, an empty conversation and the route
// made current, and keeps everything else the player has.

#include "game/progress_views/TimelineContentViewUIController.h"

#include <gtest/gtest.h>

#include "game/progress_views/CheckpointButton.h"
#include "game/progress_views/CheckpointRestart.h"
#include "game/progress_views/UICheckpointView.h"
#include "game/state/SaveLayout.h"
#include "game/story/ChatViewUIController.h"
#include "tests/game/progress_views/ProgressViewFixture.h"

namespace quorvel::testing {
namespace {

// Opens a route's content view, or the lobby's quick-start panel, and follows a checkpoint through
// its confirmation into a new game scene. A restart rewinds and saves the progress at once, then
// fades while the old scene is kept from saving, and ends when a new scene has its back-key stack.
// GiveLastingProgress is called before the restart and ExpectLastingProgressKept after it, so
// together they separate what belongs to the player from what belongs to the running game.
class TimelineContentViewTest : public ProgressViewTest {
protected:
    // Built on the active scene's canvas, so the same path finds the view in the game scene and in
    // the lobby.
    std::string ContentPath() const { return CanvasPath() + "UICanvas_TimelineContent/Panel/"; }
    bool Shown() const { return Content().GetGameObject().ActiveSelf(); }
    bool ButtonShown(std::size_t i) const { return Content().Button_Checkpoints[i]->GetGameObject().ActiveSelf(); }
    // Collects the checkpoint ids in the order they were reported. Both names are matched letter
    // for letter, so renaming either in the sending code makes the list come back empty.
    std::vector<std::int32_t> GoToCheckpointEvents() const {
        std::vector<std::int32_t> values;
        for (const auto& event : analytics->Events()) {
            const bool restart = event.Name == "Event_GoToCheckpoint" && event.ParameterName == "Parameter_ChekcpointID";
            if (restart) values.push_back(event.Value);
        }
        return values;
    }
    // Progress the player has beside the running game, which a restart keeps.
    void GiveLastingProgress() {
        ASSERT_TRUE(GameData::UnlockRoute(1000));
        ASSERT_TRUE(GameData::UnlockRoute(1010));
        ASSERT_TRUE(GameData::SetAchievement(2001, true));
        ASSERT_TRUE(GameData::SetHistory(6001, true));
        ASSERT_TRUE(GameData::Data_GameComplete(true));
        ASSERT_TRUE(GameData::SaveData_ChatData(1000, {{10000100, 80, false}}));
        GameData::SetCharacterUnlocked(3, true);
        GameData::AddCharacterInformation(3, 9001);
        GameData::SetReliability(6, 44);
        // From here on it is the running game's own state: event log, current node and, under key
        // 0, the open conversation. A restart replaces these, while the log stored under route
        // 1000 stays.
        GameData::SetEventLog(10000105);
        GameData::Data_ID(10000105);
        // Written to the save as well, because a restart from the lobby starts from the saved
        // progress and not from memory.
        ASSERT_TRUE(GameData::SaveData_GameData());
        ASSERT_TRUE(GameData::SaveData_ChatData(0, {{10000105, 120, false}}));
    }
    void ExpectLastingProgressKept() {
        EXPECT_TRUE(GameData::GetRoute(1000));
        EXPECT_TRUE(GameData::GetRoute(1010));
        EXPECT_TRUE(GameData::GetAchievement(2001));
        EXPECT_TRUE(GameData::GetHistory(6001));
        EXPECT_TRUE(GameData::Data_GameComplete());
        EXPECT_EQ(GameData::LoadData_ChatData(1000).size(), 1u);
        EXPECT_TRUE(GameData::GetCharacterUnlocked(3));
        EXPECT_EQ(GameData::GetInformationsCount(3), 1);
        EXPECT_EQ(GameData::GetReliability(6), 44) << "characters without a checkpoint value keep theirs";
    }
    // The values come from the fixture's record for checkpoint 1181: node 20000109 and
    // reliabilities 1, 2, 3 and 4 for Ostrin, Tobin, Mirel and Veyla, who are characters 2, 4, 3
    // and 5. All four differ, so a swapped pair would show. The node is checked both in memory and
    // in the save.
    void ExpectAtCheckpoint1181() {
        EXPECT_EQ(GameData::Data_ID(), 20000109);
        EXPECT_EQ(GameData::LoadData_ID(), 20000109);
        EXPECT_EQ(GameData::Data_RouteID(), 1010);
        EXPECT_EQ(GameData::GetReliability(2), 1);
        EXPECT_EQ(GameData::GetReliability(4), 2);
        EXPECT_EQ(GameData::GetReliability(3), 3);
        EXPECT_EQ(GameData::GetReliability(5), 4);
        EXPECT_TRUE(GameData::Data_EventLog.empty());
        EXPECT_FALSE(GameData::CheckChatDataFileExistsFromSave(0));
    }
};

TEST_F(TimelineContentViewTest, ARouteShowsItsChapterTitleLogButtonAndOneButtonPerCheckpoint) {
    ASSERT_TRUE(GameData::UnlockRoute(2034));
    Content().ShowContent(2034);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Content().Text_Date->GetText(), "Chapter 3");
    EXPECT_EQ(Content().Text_ShowLog->GetText(), "The Far Shore");
    EXPECT_FALSE(Content().Button_ShowLog->IsInteractable()) << "the route has no chat log";
    // The view has a fixed set of four buttons and hides those the route does not need; route 2034
    // uses two.
    ASSERT_EQ(Content().Button_Checkpoints.size(), 4u);
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_TRUE(ButtonShown(1));
    EXPECT_FALSE(ButtonShown(2));
    EXPECT_FALSE(ButtonShown(3));
    EXPECT_EQ(Content().Text_Checkpoints[0]->GetText(), "Far shore");
    std::vector<engine::Text*> labels;
    Content().GetGameObject().GetComponentsInChildren(labels, engine::IncludeInactive::Yes);
    // The fixed labels are found by their place among all texts of the view, hidden ones included,
    // so adding a text before them shifts these indices.
    EXPECT_EQ(labels[1]->GetText(), "Conversation");
    EXPECT_EQ(labels[3]->GetText(), "Checkpoints");
    EXPECT_FALSE(GameSceneUIController::Instance->bIsFocusedOn);

    // A second opening while shown is ignored; a route with a log enables the button.
    ASSERT_TRUE(GameData::UnlockRoute(1000));
    Content().ShowContent(1000);
    EXPECT_EQ(Content().ID, 2034);
    EXPECT_TRUE(Content().OnClick_Close());
    EXPECT_TRUE(GameSceneUIController::Instance->bIsFocusedOn);
    // A second close finds nothing open and reports false, and the focus has already been given
    // back.
    EXPECT_FALSE(Content().OnClick_Close());
    // The log is stored before the view opens, so that the opening finds it and enables the
    // button.
    ASSERT_TRUE(GameData::SaveData_ChatData(1000, {{10000100, false}}));
    Content().ShowContent(1000);
    EXPECT_EQ(Content().Text_Date->GetText(), "Prologue") << "the opening chapter is never chapter 0";
    EXPECT_TRUE(Content().Button_ShowLog->IsInteractable());
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_FALSE(ButtonShown(1));
}

TEST_F(TimelineContentViewTest, LockedRoutesAndBrokenCheckpointsAreRefused) {
    // Nothing has unlocked route 1010 in this test, so the view must stay hidden although the
    // route's record exists.
    Content().ShowContent(1010);
    EXPECT_FALSE(Shown()) << "a locked route";
    ASSERT_TRUE(GameData::UnlockRoute(2034));
    Content().ShowContent(2034);
    ASSERT_TRUE(Shown());
    // Counted with the view already open, so a confirmation would show up as one more handler.
    const std::size_t handlers = Handlers();
    engine::Debug::Capture log;
    Content().OnClick_Checkpoint(1);  // checkpoint 2381 starts at a node the story lacks
    // Indices outside the four buttons, on either side, must be ignored without opening anything.
    Content().OnClick_Checkpoint(5);
    Content().OnClick_Checkpoint(-1);
    EXPECT_EQ(Handlers(), handlers) << "no confirmation opened";
    EXPECT_EQ(ui.Find(CanvasPath() + "UIPopupMessage_TwoButton"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "40000999"));
    // A checkpoint id without a record makes the rewind report failure, and no restart may be left
    // marked as running.
    EXPECT_FALSE(CheckpointRestart::Rewind(1010, 9999));
    EXPECT_FALSE(CheckpointRestart::Running());
}

TEST_F(TimelineContentViewTest, TheBackKeyClosesTheConfirmationFirstThenTheView) {
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    Content().ShowContent(1010);
    ASSERT_TRUE(ui.Click(ContentPath() + "Checkpoints/Checkpoint0"));
    ASSERT_NE(ui.Find(CanvasPath() + "UIPopupMessage_TwoButton"), nullptr);
    // The confirmation's handler was added after the view's, so the first press reaches the
    // confirmation and only the second reaches the view.
    ui.PressBack();
    ui.Step();
    EXPECT_EQ(ui.Find(CanvasPath() + "UIPopupMessage_TwoButton"), nullptr);
    EXPECT_TRUE(Shown());
    ui.PressBack();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(GameSceneUIController::Instance->bIsFocusedOn);
    // The cancel button closes it too, and nothing was rewound.
    Content().ShowContent(1010);
    ASSERT_TRUE(ui.Click(ContentPath() + "Checkpoints/Checkpoint0"));
    // Button 2 is the one that declines; button 1 confirms in the other tests.
    ASSERT_TRUE(ClickPopupButton(2));
    ui.Step();
    EXPECT_EQ(ui.Find(CanvasPath() + "UIPopupMessage_TwoButton"), nullptr);
    EXPECT_TRUE(GoToCheckpointEvents().empty());
    // Route 0 means that no route was made current, so the cancelled restart left the progress
    // alone.
    EXPECT_EQ(GameData::Data_RouteID(), 0);
}

TEST_F(TimelineContentViewTest, ARestartFromTheGameSceneRewindsToTheCheckpointInAFreshScene) {
    GiveLastingProgress();
    // The scene is loaded again so that the old game runs with the progress just given.
    ReloadGameScene();
    GameSceneUIController* old = GameSceneUIController::Instance.Get();
    // Checked beforehand so that the false after the confirmation is known to come from the
    // restart.
    ASSERT_TRUE(old->bSaveGameData);
    Content().ShowContent(1010);
    ASSERT_TRUE(ui.Click(ContentPath() + "Checkpoints/Checkpoint1"));
    ASSERT_TRUE(ClickPopupButton(1));

    // At once: the progress is rewound and saved, the old scene holds still.
    EXPECT_EQ(GoToCheckpointEvents(), std::vector<std::int32_t>{1181});
    ExpectAtCheckpoint1181();
    // With saving still on, the old scene could write its conversation back over the rewound
    // progress while the fade runs.
    EXPECT_FALSE(old->bSaveGameData);
    EXPECT_TRUE(CheckpointRestart::Running());
    ui.Step();
    EXPECT_EQ(Kit().Effect, root->TransitionController.Effects[0].EffectShader) << "LightOrDark";
    EXPECT_EQ(ui.Find(CanvasPath() + "UIPopupMessage_TwoButton"), nullptr);
    // The back key during the fade cannot give the old conversation its focus back.
    ui.PressBack();
    EXPECT_FALSE(old->bIsFocusedOn);
    // A pause during the fade must not bring back the conversation file under key 0, which the
    // rewind removed.
    old->OnApplicationPause(true);
    EXPECT_FALSE(GameData::CheckChatDataFileExistsFromSave(0)) << "the old scene saves nothing";

    // Passing the old scene makes the wait end only at a different one; the old scene stays in
    // place while the fade runs.
    ASSERT_TRUE(StepUntilNewGameScene(old));
    EXPECT_FALSE(CheckpointRestart::Running());
    Restart();
    // The same checks are repeated on progress loaded from the save, so the rewind has to hold
    // there and not only in memory.
    GameData::LoadData_GameData();
    ExpectAtCheckpoint1181();
    ExpectLastingProgressKept();
    ChatViewUIController* chat = ChatViewUIController::Instance.Get();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->chatData.empty()) << "the conversation starts empty at the checkpoint";
}

TEST_F(TimelineContentViewTest, ARestartFromTheLobbysTimelineStartsFromTheSavedProgress) {
    GiveLastingProgress();
    EnterLobby();
    // The lobby's memory holds no game: the restart starts from what was saved.
    GameData::InitializeData();
    ASSERT_NE(TimelineContentViewUIController::Instance, nullptr);
    Content().ShowContent(1010);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(ui.Click(ContentPath() + "Checkpoints/Checkpoint1"));
    ASSERT_TRUE(ClickPopupButton(1));
    // No earlier game scene has to be told apart here, so the first one that is set up ends the
    // wait.
    ASSERT_TRUE(StepUntilNewGameScene(nullptr));
    Restart();
    GameData::LoadData_GameData();
    ExpectAtCheckpoint1181();
    ExpectLastingProgressKept();
}

TEST_F(TimelineContentViewTest, TheLobbyPanelShowsNothingBeforeTheGameIsCompleted) {
    EnterLobby();
    // Inactive objects are included in the search, so the panel is found even if it is hidden.
    auto* panel = engine::SceneManager::Of(engine).FindInActiveScene<UICheckpointView>(engine::IncludeInactive::Yes);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Buttons().size(), 3u);
    for (const auto& button : panel->Buttons()) EXPECT_FALSE(button->GetGameObject().ActiveSelf());
    // Without a completed game there is nothing to bring in, so the panel's animation must not be
    // running either.
    EXPECT_FALSE(panel->ANIM_MOVEIN.IsActive());
}

TEST_F(TimelineContentViewTest, TheLobbyPanelRestartsOnItsFixedRouteEvenWhenThatRouteIsLocked) {
    GiveLastingProgress();
    // Unlocks the route that the second button's icon stands for. The restart itself goes to route
    // 1011, which stays locked, so the two cannot be confused.
    ASSERT_TRUE(GameData::UnlockRoute(1012));
    EnterLobby();
    auto* panel = engine::SceneManager::Of(engine).FindInActiveScene<UICheckpointView>(engine::IncludeInactive::Yes);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Buttons().size(), 3u);
    CheckpointButton& second = *panel->Buttons()[1];
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_TRUE(second.Icon->GetGameObject().ActiveSelf()) << "route 1012 is unlocked";
    EXPECT_FALSE(panel->Buttons()[2]->Icon->GetGameObject().ActiveSelf()) << "route 1013 is not";
    EXPECT_EQ(second.Text->GetText(), "Ostrin walks with you");
    // Risen into place by the lobby's opening, 0.8 s after the title.
    EXPECT_EQ(engine::RectTransform::Of(second.GetGameObject())->AnchoredPosition().Y, -215);
    EXPECT_EQ(second.Text->GetColor(), (engine::Color{1, 1, 1, 1}));

    ASSERT_TRUE(ui.Click("LobbyScene/SafeArea/CheckpointPanel/Checkpoint1"));
    ASSERT_TRUE(ClickPopupButton(1));
    // Reported on confirming, before the fade: the second button stands for checkpoint 1280, which
    // starts at node 20000108 with reliability 15 for character 2.
    EXPECT_EQ(GoToCheckpointEvents(), std::vector<std::int32_t>{1280});
    ui.Step();
    // The quick start uses the third transition effect, while the content view's restart uses the
    // first.
    EXPECT_EQ(Kit().Effect, root->TransitionController.Effects[2].EffectShader) << "GreyscaleAverage";
    ASSERT_TRUE(StepUntilNewGameScene(nullptr));
    Restart();
    GameData::LoadData_GameData();
    EXPECT_EQ(GameData::Data_ID(), 20000108);
    // The route becomes current without being unlocked; the check two lines below holds the two
    // apart.
    EXPECT_EQ(GameData::Data_RouteID(), 1011);
    EXPECT_EQ(GameData::GetReliability(2), 15);
    EXPECT_FALSE(GameData::GetRoute(1011)) << "a restart unlocks nothing";
    ExpectLastingProgressKept();
}

// Start, then a quick start within the second the fade takes: the lobby takes nothing
// after its start button, so the game scene loads once and nothing is rewound.
TEST_F(TimelineContentViewTest, AfterTheStartButtonTheLobbyTakesNoQuickStart) {
    GiveLastingProgress();
    // Saves the node the game should continue from, which the last check compares.
    ASSERT_TRUE(GameData::Data_ID_Save(20000105));
    EnterLobby();
    ASSERT_TRUE(ui.Click("LobbyScene/SafeArea/Start"));
    ui.StepSeconds(0.2);
    // The result of the click is not checked: it does not matter whether the button refuses it or
    // cannot be hit. What counts is that no confirmation follows.
    ui.Click("LobbyScene/SafeArea/CheckpointPanel/Checkpoint1");
    ui.Step();
    EXPECT_FALSE(ClickPopupButton(1)) << "no confirmation opens";
    // The back key is tried during the fade too, since it must not disturb the start that is under
    // way.
    ui.PressBack();
    ASSERT_TRUE(StepUntilNewGameScene(nullptr));
    GameSceneUIController* first = GameSceneUIController::Instance.Get();
    // Three more seconds give a second load, had one been queued, time to replace the scene before
    // the comparison.
    ui.StepSeconds(3);
    EXPECT_EQ(GameSceneUIController::Instance.Get(), first) << "the game scene loaded once";
    EXPECT_TRUE(GoToCheckpointEvents().empty());
    // Still the saved node and not checkpoint 1280's 20000108, so no rewind took place.
    EXPECT_EQ(GameData::Data_ID(), 20000105);
}

}  // namespace
}  // namespace quorvel::testing
