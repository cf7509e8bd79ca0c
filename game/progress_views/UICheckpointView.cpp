/*
 * Offers three fixed restarts once the game is complete. Setup pairs the buttons found below the
 * panel with the QuickStarts table by position, gives each a press handler and builds their shared
 * rise. A press goes through AskToRestart, which opens a two-button popup; confirming hands the
 * route and checkpoint to CheckpointRestart, and cancelling destroys the popup.
 */
#include "game/progress_views/UICheckpointView.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/progress_views/CheckpointButton.h"
#include "game/progress_views/CheckpointRestart.h"
#include "game/progress_views/ProgressViewScenes.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

constexpr double kMoveSeconds = 0.5;
constexpr std::int32_t kQuestion = 17;
constexpr std::int32_t kConfirm = 18;
constexpr std::int32_t kCancel = 19;
// Start and end heights of the three buttons' rise.
constexpr float kMoveIn[3][2] = {{-285, -85}, {-415, -215}, {-545, -345}};

}  // namespace

const std::array<UICheckpointView::QuickStart, 3>& UICheckpointView::QuickStarts() {
    // Each row reads icon routes, label text, checkpoint, route. The table is static, so
    // references to its rows stay valid.
    static const std::array<QuickStart, 3> starts{{{{1010}, 1180, 1180, 1010},
                                                   {{1011, 1012}, 1280, 1280, 1011},
                                                   {{1013}, 1380, 1380, 1013}}};
    return starts;
}

UICheckpointView* UICheckpointView::Setup() {
    std::vector<CheckpointButton*> found;
    GetGameObject().GetComponentsInChildren(found, engine::IncludeInactive::Yes);
    buttons_.assign(found.begin(), found.end());
    if (buttons_.size() < QuickStarts().size()) {
        engine::Debug::LogError(
            engine::Str("UICheckpointView: ", buttons_.size(), " buttons for ", QuickStarts().size(), " quick starts"), this);
    }
    // Returning here leaves the buttons without handlers and ANIM_MOVEIN unset.
    if (!GameData::Data_GameComplete()) {
        for (const auto& button : buttons_) {
            if (button) button->GetGameObject().SetActive(false);
        }
        return this;
    }
    // Guards both lists: a missing button drops the last quick starts, and a surplus button is not
    // set up.
    const std::size_t count = std::min(buttons_.size(), QuickStarts().size());
    for (std::size_t i = 0; i < count; ++i) {
        const QuickStart& start = QuickStarts()[i];
        // One unlocked route is enough: the second button shows its icon with 1011 or 1012, yet
        // restarts on 1011 either way.
        const bool icon = std::any_of(start.IconRoutes.begin(), start.IconRoutes.end(),
                                      [](std::int32_t r) { return GameData::GetRoute(r); });
        engine::Ref<UICheckpointView> self(this);
        buttons_[i]->Setup(icon, StoryText(start.LabelText), {0, 0, 0, 0}, [self, i] {
            if (self) self->AskToRestart(QuickStarts()[i]);
        });
    }
    ANIM_MOVEIN = GetEngine().Tweens().CreateSequence();
    ANIM_MOVEIN.SetTarget(this);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Sequence rise = buttons_[i]->OnMoveIn(kMoveIn[i][0], kMoveIn[i][1], kMoveSeconds);
        // The first rise opens the sequence and the others join it, so the whole takes 0.5 s
        // instead of 1.5 s.
        if (i == 0) {
            ANIM_MOVEIN.Append(rise);
        } else {
            ANIM_MOVEIN.Join(rise);
        }
    }
    return this;
}

void UICheckpointView::AskToRestart(const QuickStart& start) {
    // Ignores presses while a restart is already under way.
    if (CheckpointRestart::Running()) return;
    // The callbacks must exist before the popup they close, so they share this holder, which is
    // empty until OpenPopup returns.
    auto popup = std::make_shared<engine::Ref<UITwoButtonMessage>>();
    auto close = [popup] {
        if (*popup) (*popup)->GetEngine().Destroy((*popup)->GetGameObject());
    };
    // Copied out so that the confirm callback keeps no reference to start.
    const std::int32_t route = start.Route;
    const std::int32_t checkpoint = start.Checkpoint;
    PopupAction confirm = [close, route, checkpoint] {
        // The popup goes with the lobby; when no restart started, it closes.
        if (!CheckpointRestart::Restart(route, checkpoint, eTransitionType::GreyscaleAverage)) close();
    };
    *popup = OpenPopup<UITwoButtonMessage>(GetEngine(), SceneCanvas(GetEngine()),
                                           {StoryText(kQuestion), StoryText(kConfirm), confirm, StoryText(kCancel), close});
}

}  // namespace quorvel
