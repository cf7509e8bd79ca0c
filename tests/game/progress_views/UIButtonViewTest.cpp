// The lobby's button panel in the lobby's opening: where it waits, when it moves in,
// and what each of its four buttons opens, with the click sound first.

#include "game/progress_views/UIButtonView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>


#include "engine/ui/RectTransform.h"
#include "game/core/NotificationController.h"
#include "game/core/SoundController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/progress_views/UICheckpointView.h"
#include "game/progress_views/CheckpointButton.h"
#include "game/scenes/UITitleStackView.h"
#include "game/widgets/UIElement_Button.h"
#include "tests/game/progress_views/CollectionFixture.h"

namespace quorvel {
namespace {

// The pointers are null until Enter has loaded the lobby, so each test calls it before using the
// helpers that read the panel or the title.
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
        // The tests address the buttons by index: 0 opens the history, 1 the achievements, 2 the
        // timeline, and 3 is the settings button.
        ASSERT_EQ(panel->Buttons().size(), 4u);
    }
    float PanelY() const { return engine::RectTransform::Of(panel->GetGameObject())->AnchoredPosition().Y; }
    // The alpha is read from the graphic's own colour, where 0 means that the button cannot be
    // seen yet.
    float ButtonAlpha(std::size_t i) const { return panel->Buttons()[i]->TargetGraphic->GetColor().A; }
    float TitleX() const { return engine::RectTransform::Of(title->Text_Title->GetGameObject())->AnchoredPosition().X; }
};

TEST_F(LobbyOpeningTest, ThePanelsWaitHiddenAndMoveInFromEightTenthsOfASecondAfterTheTitle) {
    // Set before Enter, so that the lobby is loaded with the game already complete.
    ASSERT_TRUE(GameData::Data_GameComplete(true));
    Enter();
    auto* checkpoints = LobbySceneUIController::Instance->GetGameObject().GetComponentInChildren<UICheckpointView>();
    ASSERT_NE(checkpoints, nullptr);
    // The checkpoint panel is followed through its first button, so at least one must exist; at()
    // throws if there is none.
    auto checkpointY = [&] {
        return engine::RectTransform::Of(checkpoints->Buttons().at(0)->GetGameObject())->AnchoredPosition().Y;
    };
    EXPECT_FLOAT_EQ(PanelY(), UIButtonView::StartY);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(ButtonAlpha(i), 0) << i;
    // One step runs before the start values are taken, so that they are those of the running
    // opening and not of the freshly loaded scene.
    ui.Step();
    const float titleStart = TitleX();
    const float checkpointStart = checkpointY();
    // Two samples enclose the delay of 0.8 seconds: after 0.75 the panels must not have moved, and
    // after 0.1 more, at 0.85, they must have.
    ui.StepSeconds(0.75);
    EXPECT_GT(TitleX(), titleStart) << "the title moves from the start";
    EXPECT_FLOAT_EQ(PanelY(), UIButtonView::StartY);
    EXPECT_FLOAT_EQ(ButtonAlpha(0), 0);
    EXPECT_FLOAT_EQ(checkpointY(), checkpointStart);
    ui.StepSeconds(0.1);
    EXPECT_GT(PanelY(), UIButtonView::StartY) << "0.85 s in, the panel has started";
    EXPECT_GT(checkpointY(), checkpointStart);
    // At about 1.35 seconds the move has to be over, with the panel at its resting height of 0 and
    // each button fully opaque.
    ui.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(PanelY(), 0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(panel->Buttons()[i]->TargetGraphic->GetColor(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(LobbyOpeningTest, TheButtonsOpenHistoryAchievementsAndTheTimelineAfterTheClick) {
    Enter();
    // Longer than the whole opening, so the buttons are in place and visible before they are
    // pressed.
    ui.StepSeconds(1.5);
    EXPECT_EQ(panel->Buttons()[0]->Text->GetText(), "History");
    EXPECT_EQ(panel->Buttons()[3]->Text->GetText(), "Settings");
    HistoryViewUIController& history = *HistoryViewUIController::Instance;
    SoundController& sound = *SoundController::Instance;
    struct Case {
        std::size_t Button;
        ContentType Shows;
    };
    // Both buttons open the same window, so being active proves little; CurrentShowing tells which
    // list was asked for.
    for (const Case& c : {Case{0, ContentType::HISTORY}, Case{1, ContentType::ACHIEVEMENT}}) {
        SCOPED_TRACE(c.Button);
        // Silenced first, so that a sound still running from the round before cannot pass for the
        // click of this press.
        sound.AudioSource_ESM->Stop();
        panel->Buttons()[c.Button]->Press();
        EXPECT_TRUE(sound.AudioSource_ESM->IsPlaying());
        EXPECT_TRUE(history.GetGameObject().ActiveSelf());
        EXPECT_EQ(history.CurrentShowing, c.Shows);
        // The window gets time to finish opening before it is closed, and again to finish closing
        // before the next button opens it.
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

// A notification banner never hides a lobby window's title or close button: one that
// arrives while the window is open shows below them, and one already shown moves below
// them when the window opens.
TEST_F(LobbyOpeningTest, ABannerNeverCoversALobbyWindowsTitleOrCloseButton) {
    Enter();
    ui.StepSeconds(1.5);
    ASSERT_TRUE(NotificationController::Instance) << "the start-up makes the banner";
    // The third window below shows route 1010, so the route is unlocked first.
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    NotificationController& banner = *NotificationController::Instance;
    struct Window {
        const char* Name;
        // Open returns the window's object, so that the check can look up the parts by their paths
        // beneath it.
        std::function<engine::GameObject&()> Open;
        std::function<void()> Close;
        std::vector<const char*> Parts;
    };
    // The first two windows are opened as a player would, with the panel's buttons. The route
    // window has no button there and is shown directly.
    const Window windows[] = {
        {"history", [&]() -> engine::GameObject& { panel->Buttons()[0]->Press(); return HistoryViewUIController::Instance->GetGameObject(); },
         [] { HistoryViewUIController::Instance->CloseWindow(); }, {"Panel/TopPanel/Title", "Panel/TopPanel/Close"}},
        {"timeline", [&]() -> engine::GameObject& { panel->Buttons()[2]->Press(); return TimelineViewUIController::Instance->GetGameObject(); },
         [] { TimelineViewUIController::Instance->CloseWindow(); }, {"Panel/Title", "Panel/Close"}},
        {"route", [&]() -> engine::GameObject& {
             TimelineContentViewUIController::Instance->ShowContent(1010);
             return TimelineContentViewUIController::Instance->GetGameObject(); },
         [] { TimelineContentViewUIController::Instance->OnClick_Close(); }, {"Panel/Date", "Panel/Close"}},
    };
    // Compares places on the screen, not anchored positions, because the banner and the window's
    // parts have different parents.
    auto expectClear = [&](engine::GameObject& window, const Window& w, const char* when) {
        const engine::Rect shown = banner.RectTransform_Notification->WorldRect();
        for (const char* part : w.Parts) {
            engine::GameObject* object = window.Find(part);
            // A path that no longer matches the window's hierarchy fails here with its name,
            // before the null object is used.
            ASSERT_NE(object, nullptr) << w.Name << " has no " << part;
            const engine::Rect area = engine::RectTransform::Of(*object)->WorldRect();
            // Two rectangles overlap only if they do so on both axes. Edges that just touch do not
            // count: a title ending at 900 under a banner starting at 900 gives 900 > 900, which
            // is false.
            const bool covered = area.X < shown.XMax() && area.XMax() > shown.X && area.Y < shown.YMax() && area.YMax() > shown.Y;
            EXPECT_FALSE(covered) << "the banner (" << shown.Y << " to " << shown.YMax() << ") covers " << w.Name << " " << part
                                  << " (" << area.Y << " to " << area.YMax() << ") " << when;
        }
    };
    // Both orders of arrival are run for each window, because the banner finds its place in a
    // different way in each: on arriving, or by moving when the window opens.
    for (const Window& w : windows) {
        SCOPED_TRACE(w.Name);
        // Opened first, then the banner.
        engine::GameObject& window = w.Open();
        ui.StepSeconds(0.5);
        ASSERT_TRUE(window.ActiveInHierarchy());
        banner.Append(eNotificationType::ACHIEVEMENTUNLOCKED, 0, 0);
        ui.StepSeconds(1);
        expectClear(window, w, "when it arrives over the window");
        // Pictures are taken only if the variable is set; getenv gives null otherwise, and a
        // string must not be built from that.
        if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
            ui.Screenshot(std::string(shots) + "/lobby-banner-" + w.Name + ".png");
        }
        // Banner and window are both closed and given time to go, so that the second order starts
        // with neither on the screen.
        banner.Close();
        w.Close();
        ui.StepSeconds(0.6);
        // The banner first, then the window.
        banner.Append(eNotificationType::ACHIEVEMENTUNLOCKED, 0, 0);
        ui.StepSeconds(1);
        // The starting point for the second order: the banner really is at the top before the
        // window opens, so it has to move to pass the next check.
        EXPECT_NEAR(banner.RectTransform_Notification->AnchoredPosition().Y, 0, 0.01f) << "with no window it shows at the top";
        // The returned object is not needed, since the reference from the first opening is still
        // good: closing only hides the window.
        w.Open();
        ui.StepSeconds(0.5);
        expectClear(window, w, "when the window opens under it");
        banner.Close();
        w.Close();
        ui.StepSeconds(0.6);
    }
}

}  // namespace
}  // namespace quorvel
