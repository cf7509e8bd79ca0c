// The lobby's button panel in the lobby's opening: where it waits, when it moves in,
// and what each of its four buttons opens, with the click sound first.

#include "game/progress_views/UIButtonView.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/SoundController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/progress_views/UICheckpointView.h"
#include "game/progress_views/CheckpointButton.h"
#include "game/scenes/UITitleStackView.h"
#include "game/widgets/UIElement_Button.h"
#include "tests/game/progress_views/CollectionFixture.h"

namespace quorvel {
namespace {

class LobbyOpeningTest : public testing::CollectionTest {
protected:
    UIButtonView* panel = nullptr;
    UITitleStackView* title = nullptr;

    void Enter() {
        LoadLobby();
        auto& lobby = LobbySceneUIController::Instance->GetGameObject();
        panel = lobby.GetComponentInChildren<UIButtonView>();
        title = lobby.GetComponentInChildren<UITitleStackView>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(title, nullptr);
        ASSERT_EQ(panel->Buttons().size(), 4u);
    }
    float PanelY() const { return engine::RectTransform::Of(panel->GetGameObject())->AnchoredPosition().Y; }
    float ButtonAlpha(std::size_t i) const { return panel->Buttons()[i]->TargetGraphic->GetColor().A; }
    float TitleX() const { return engine::RectTransform::Of(title->Text_Title->GetGameObject())->AnchoredPosition().X; }
};

TEST_F(LobbyOpeningTest, ThePanelsWaitHiddenAndMoveInFromEightTenthsOfASecondAfterTheTitle) {
    ASSERT_TRUE(GameData::Data_GameComplete(true));
    Enter();
    auto* checkpoints = LobbySceneUIController::Instance->GetGameObject().GetComponentInChildren<UICheckpointView>();
    ASSERT_NE(checkpoints, nullptr);
    auto checkpointY = [&] {
        return engine::RectTransform::Of(checkpoints->Buttons().at(0)->GetGameObject())->AnchoredPosition().Y;
    };
    EXPECT_FLOAT_EQ(PanelY(), UIButtonView::StartY);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ButtonAlpha(i), 0) << i;
    ui.Step();
    const float titleStart = TitleX();
    const float checkpointStart = checkpointY();
    ui.StepSeconds(0.75);
    EXPECT_GT(TitleX(), titleStart) << "the title moves from the start";
    EXPECT_FLOAT_EQ(PanelY(), UIButtonView::StartY);
    EXPECT_FLOAT_EQ(ButtonAlpha(0), 0);
    EXPECT_FLOAT_EQ(checkpointY(), checkpointStart);
    ui.StepSeconds(0.1);
    EXPECT_GT(PanelY(), UIButtonView::StartY) << "0.85 s in, the panel has started";
    EXPECT_GT(checkpointY(), checkpointStart);
    ui.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(PanelY(), 0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(panel->Buttons()[i]->TargetGraphic->GetColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(LobbyOpeningTest, TheButtonsOpenHistoryAchievementsAndTheTimelineAfterTheClick) {
    Enter();
    ui.StepSeconds(1.5);
    EXPECT_EQ(panel->Buttons()[0]->Text->GetText(), "History");
    EXPECT_EQ(panel->Buttons()[3]->Text->GetText(), "Settings");
    HistoryViewUIController& history = *HistoryViewUIController::Instance;
    SoundController& sound = *SoundController::Instance;
    struct Case {
        std::size_t Button;
        ContentType Shows;
    };
    for (const Case& c : {Case{0, ContentType::HISTORY}, Case{1, ContentType::ACHIEVEMENT}}) {
        SCOPED_TRACE(c.Button);
        sound.AudioSource_ESM->Stop();
        panel->Buttons()[c.Button]->Press();
        EXPECT_TRUE(sound.AudioSource_ESM->IsPlaying());
        EXPECT_TRUE(history.GetGameObject().ActiveSelf());
        EXPECT_EQ(history.CurrentShowing, c.Shows);
        ui.StepSeconds(0.35);
        ASSERT_TRUE(history.CloseWindow());
        ui.StepSeconds(0.35);
    }
    TimelineViewUIController& timeline = *TimelineViewUIController::Instance;
    panel->Buttons()[2]->Press();
    ui.StepSeconds(0.5);
    EXPECT_TRUE(timeline.GetGameObject().ActiveSelf());
    // The settings window is another view's; with none in the scene the press is only a click.
    panel->Buttons()[3]->Press();
    ui.Step();
}

}  // namespace
}  // namespace quorvel
