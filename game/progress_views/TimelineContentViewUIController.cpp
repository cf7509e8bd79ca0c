/*
 * Shows one timeline route with its chat log button and checkpoint buttons, and starts a restart
 * from a checkpoint once the player confirms. Setup wires the buttons and hides the view;
 * ShowContent stores the route in ID, which the click handlers read later. A checkpoint click
 * turns the button's index into a checkpoint id, opens a popup and leaves the restart to its
 * confirm action. The active flag of the game object is the open flag for ShowContent,
 * OnClick_Checkpoint and OnClick_Close.
 */
#include "game/progress_views/TimelineContentViewUIController.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/RootUIController.h"
#include "game/core/StoryScreenCommon.h"
#include "game/localisation/ChapterName.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/CheckpointRestart.h"
#include "game/progress_views/ProgressViewScenes.h"
#include "game/state/GameData.h"
#include "game/story/StoryText.h"
#include "game/tables/Table.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

// Ids of the fixed texts, looked up through StoryText when they are shown.
constexpr std::int32_t kLogCaption = 63;
constexpr std::int32_t kCheckpointCaption = 65;
constexpr std::int32_t kQuestion = 17;
constexpr std::int32_t kConfirm = 18;
constexpr std::int32_t kCancel = 19;

}  // namespace

std::vector<std::int32_t> TimelineContentViewUIController::CheckpointsOf(std::int32_t route) {
    const Route* record = Table::Route.Find(route);
    if (!record) {
        engine::Debug::LogError(engine::Str("TimelineContentView: no route ", route, " in the route table"));
        return {};
    }
    return record->Arr_Checkpoint;
}

void TimelineContentViewUIController::Setup() {
    Instance = this;
    if (Button_Close) Button_Close->OnClick.AddListener([this] { OnClick_Close(); });
    if (Button_ShowLog) Button_ShowLog->OnClick.AddListener([this] { OnClick_ShowLog(); });
    // Each listener captures its own i by value. An empty slot is skipped but keeps its number, so
    // button 2 still means checkpoint 2.
    for (std::size_t i = 0; i < Button_Checkpoints.size(); ++i) {
        if (Button_Checkpoints[i]) {
            Button_Checkpoints[i]->OnClick.AddListener([this, i] { OnClick_Checkpoint(static_cast<int>(i)); });
        }
    }
    std::vector<engine::Text*> labels;
    GetGameObject().GetComponentsInChildren(labels, engine::IncludeInactive::Yes);
    for (engine::Text* label : labels) ApplyGlobalFont(label);
    // Indices 1 and 3 are the second and fourth label in the order the search returns them, so
    // adding or moving a label in the template can shift the captions.
    if (labels.size() >= 4) {
        labels[1]->SetText(StoryText(kLogCaption));
        labels[3]->SetText(StoryText(kCheckpointCaption));
    } else {
        engine::Debug::LogError("TimelineContentView: the template lacks its captions", this);
    }
    if (!Text_Date || !Button_Close || !Button_ShowLog || !Text_ShowLog || Button_Checkpoints.size() != Text_Checkpoints.size()) {
        engine::Debug::LogError("TimelineContentView: the template lacks a part", this);
    }
    GetGameObject().SetActive(false);
}

void TimelineContentViewUIController::ShowContent(std::int32_t id) {
    if (GetGameObject().ActiveSelf()) return;
    // Checked before anything changes, so a locked route leaves the view closed and the scene's
    // focus alone.
    if (!GameData::GetRoute(id)) {
        engine::Debug::LogWarning(engine::Str("TimelineContentView: route ", id, " is locked; not shown"), this);
        return;
    }
    GetGameObject().SetActive(true);
    const int scene = engine::SceneManager::Of(GetEngine()).ActiveSceneIndex();
    if (scene == kStoryGameScene) SetGameSceneFocus(false);
    ID = id;
    if (Text_Date) Text_Date->SetText(ChapterLabel(RouteChapter(id)));
    if (Button_ShowLog) Button_ShowLog->SetInteractable(GameData::CheckChatDataFileExists(ID));
    // The route id is also the id of its title text.
    if (Text_ShowLog) Text_ShowLog->SetText(StoryText(ID));
    const std::vector<std::int32_t> checkpoints = CheckpointsOf(ID);
    if (checkpoints.size() > Button_Checkpoints.size()) {
        engine::Debug::LogWarning(engine::Str("TimelineContentView: route ", ID, " has ", checkpoints.size(),
                                              " checkpoints, the view shows ", Button_Checkpoints.size()), this);
    }
    // Every button is switched on or off, since the previous route may have left it otherwise.
    // With 2 checkpoints and 4 buttons, 0 and 1 are shown, 2 and 3 hidden.
    for (std::size_t i = 0; i < Button_Checkpoints.size(); ++i) {
        engine::Button* button = Button_Checkpoints[i].Get();
        if (!button) continue;
        const bool shown = i < checkpoints.size();
        button->GetGameObject().SetActive(shown);
        if (shown && i < Text_Checkpoints.size() && Text_Checkpoints[i]) Text_Checkpoints[i]->SetText(StoryText(checkpoints[i]));
    }
    if (scene == kStoryLobbyScene || scene == kStoryGameScene) {
        if (RootUIController* root = ActiveSceneRoot(GetEngine()); root && root->OnESCActionStack) {
            engine::Ref<TimelineContentViewUIController> self(this);
            // Returns false when the view has been destroyed or is already closed.
            root->OnESCActionStack->push([self] { return self && self->OnClick_Close(); });
        }
    }
}

void TimelineContentViewUIController::OnClick_ShowLog() {
    if (ChatLogViewUIController* log = ChatLogViewUIController::Instance.Get()) {
        log->ShowContent(ID);
    } else {
        engine::Debug::LogWarning("TimelineContentView: no chat log view", this);
    }
}

void TimelineContentViewUIController::OnClick_Checkpoint(int index) {
    const int scene = engine::SceneManager::Of(GetEngine()).ActiveSceneIndex();
    if (scene != kStoryLobbyScene && scene != kStoryGameScene) return;
    // No new question is asked while a restart is running.
    if (!GetGameObject().ActiveSelf() || CheckpointRestart::Running()) return;
    if (!GameData::GetRoute(ID)) {
        engine::Debug::LogWarning(engine::Str("TimelineContentView: route ", ID, " is locked; no restart"), this);
        return;
    }
    const std::vector<std::int32_t> checkpoints = CheckpointsOf(ID);
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= checkpoints.size()) {
        engine::Debug::LogWarning(engine::Str("TimelineContentView: route ", ID, " has no checkpoint ", index), this);
        return;
    }
    const std::int32_t checkpoint = checkpoints[static_cast<std::size_t>(index)];
    if (!CheckpointRestart::CanRestart(checkpoint)) return;
    RootUIController* root = ActiveSceneRoot(GetEngine());
    // The popup needs its actions before it exists, and the close handler needs the popup. Both
    // actions therefore share this holder, which is empty now and filled once the popup is open;
    // hence the test before each call.
    auto close = std::make_shared<OnESCAction>();
    // Copied so that the confirm action restarts the route that was asked about, whatever ID holds
    // by then.
    const std::int32_t route = ID;
    PopupAction confirm = [close, route, checkpoint] {
        CheckpointRestart::Restart(route, checkpoint, eTransitionType::LightOrDark);
        if (*close) (*close)();
    };
    PopupAction cancel = [close] {
        if (*close) (*close)();
    };
    auto* popup = OpenPopup<UITwoButtonMessage>(GetEngine(), SceneCanvas(GetEngine()),
                                                {StoryText(kQuestion), StoryText(kConfirm), confirm, StoryText(kCancel), cancel});
    // Leaves before anything is put on the back-key stack, with the holder still empty.
    if (!popup) {
        engine::Debug::LogError("TimelineContentView: no confirmation popup could be opened", this);
        return;
    }
    *close = MakePopupCloseHandler(*popup);
    // The back key runs the same handler as the two buttons; without a root the popup still works
    // through its buttons.
    if (root && root->OnESCActionStack) root->OnESCActionStack->push(*close);
}

bool TimelineContentViewUIController::OnClick_Close() {
    if (!GetGameObject().ActiveSelf()) return false;
    // Only the game scene gave up its focus in ShowContent, so only there is it given back.
    if (engine::SceneManager::Of(GetEngine()).ActiveSceneIndex() == kStoryGameScene) SetGameSceneFocus(true);
    GetGameObject().SetActive(false);
    return true;
}

}  // namespace quorvel
