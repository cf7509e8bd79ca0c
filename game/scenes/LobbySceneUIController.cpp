/*
 * Builds the lobby when its scene is entered and shuts it off when it is being left. Setup runs
 * the base steps, lets the title, checkpoint and button pieces set themselves up, creates the
 * windows, starts the music and then plays the pieces' move-in tweens in one sequence. A missing
 * piece is skipped, and the rest is still built. ShowQuitConfirmation serves the back key while
 * nothing is open, until HoldForSceneChange takes that handler away and covers the screen.
 */
#include "game/scenes/LobbySceneUIController.h"

#include <memory>
#include <stack>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/AppPlatform.h"
#include "game/core/SoundController.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/progress_views/UICheckpointView.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/scenes/SceneViews.h"
#include "game/scenes/UITitleStackView.h"
#include "game/widgets/PopupOpener.h"
#include "game/progress_views/UIButtonView.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

constexpr double kPanelDelay = 0.8;

std::string Text(std::int32_t id) { return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : ""; }

}  // namespace

// Instance in this class hides the base's member of the same name, so both are assigned: one gives
// the concrete type, the other serves code that knows just LobbySceneRoot.
void LobbySceneUIController::Awake() {
    Instance = this;
    LobbySceneRoot::Instance = this;
}

void LobbySceneUIController::HoldForSceneChange() {
    // A repeated call must not add a second cover.
    if (held_) return;
    held_ = true;
    // The fresh stack drops closers that open windows had pushed, and the null handler takes away
    // the quit confirmation, so the back key finds nothing to run.
    HandleStackHasNoElement = nullptr;
    OnESCActionStack = std::make_unique<std::stack<OnESCAction>>();
    // A clear cover over everything the lobby shows takes every tap from here on.
    engine::GameObject* canvas = Transform_UICanvas ? &Transform_UICanvas->GetGameObject() : &GetGameObject();
    engine::GameObject& cover = GetEngine().CreateObject("SceneChangeCover", canvas);
    engine::RectTransform& rect = engine::RectTransform::Ensure(cover);
    // Anchors at opposite corners with no extra size stretch the cover over its parent at any
    // resolution. Zero alpha keeps it invisible, and being the last sibling puts it above what the
    // parent already holds.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    cover.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    cover.SetAsLastSibling();
}

void LobbySceneUIController::Setup() {
    Instance = this;
    LobbySceneRoot::Instance = this;
    RootUIController::Setup();
    HandleStackHasNoElement = [this] { ShowQuitConfirmation(); };
    UITitleStackView* title = nullptr;
    if (auto* found = GetGameObject().GetComponentInChildren<UITitleStackView>(engine::IncludeInactive::Yes)) {
        title = found->Setup();
    } else {
        engine::Debug::LogError("LobbySceneUIController: no title piece", this);
    }
    // Unlike the title and the button panel, a missing checkpoint panel is not logged as an error;
    // its tween is simply left out below.
    UICheckpointView* checkpoints = nullptr;
    if (auto* found = GetGameObject().GetComponentInChildren<UICheckpointView>(engine::IncludeInactive::Yes)) {
        checkpoints = found->Setup();
    }
    UIButtonView* buttons = nullptr;
    if (auto* found = GetGameObject().GetComponentInChildren<UIButtonView>(engine::IncludeInactive::Yes)) {
        buttons = found->Setup();
    } else {
        engine::Debug::LogError("LobbySceneUIController: no button panel", this);
    }
    CreateWindows();
    if (SoundController* sound = SoundController::Instance.Get()) sound->PlayBGM("bgm_05.rest", false, false);
    // The pieces' tweens must exist before this point, which is why their Setup calls come first.
    engine::Sequence movein = GetEngine().Tweens().CreateSequence();
    movein.SetTarget(this);
    if (title) movein.Append(title->ANIM_MOVEIN);
    // Joined at the start of the title's move, 0.8 s later.
    if (checkpoints && checkpoints->ANIM_MOVEIN.IsActive()) movein.Insert(kPanelDelay, checkpoints->ANIM_MOVEIN);
    if (buttons && buttons->ANIM_MOVEIN.IsActive()) movein.Insert(kPanelDelay, buttons->ANIM_MOVEIN);
}

// Windows made later lie above earlier ones on the same canvas, so the order of these blocks
// decides what covers what: the picture viewer, made last, opens over the chat log and the route
// content. A view that cannot be created is skipped without stopping the others.
void LobbySceneUIController::CreateWindows() {
    engine::GameObject* canvas = Transform_UICanvas ? &Transform_UICanvas->GetGameObject() : nullptr;
    if (!canvas) {
        engine::Debug::LogError("LobbySceneUIController: no canvas for the windows", this);
        return;
    }
    if (auto* history = CreateView<HistoryViewUIController>(GetEngine(), HistoryViewUIController::TemplatePath, canvas)) {
        history->Setup();
    }
    if (auto* timeline = CreateView<TimelineViewUIController>(GetEngine(), TimelineViewUIController::TemplatePath, canvas)) {
        timeline->Setup();
    }
    if (auto* setting = CreateView<SettingViewUIController>(GetEngine(), SettingViewUIController::TemplatePath, canvas)) {
        setting->Setup();
    }
    using Content = TimelineContentViewUIController;
    if (auto* content = CreateView<Content>(GetEngine(), Content::TemplatePath, canvas)) {
        content->Setup();
    }
    if (auto* credits = CreateView<CreditViewUIController>(GetEngine(), CreditViewUIController::TemplatePath, canvas)) {
        credits->Setup();
    }
    if (auto* log = CreateView<ChatLogViewUIController>(GetEngine(), ChatLogViewUIController::TemplatePath, canvas)) {
        log->Setup();
    }
    if (auto* viewer = CreateView<ContentViewerUIController>(GetEngine(), ContentViewerUIController::TemplatePath, canvas)) {
        viewer->Setup();
    }
}

void LobbySceneUIController::ShowQuitConfirmation() {
    engine::GameObject* canvas = Transform_UICanvas ? &Transform_UICanvas->GetGameObject() : nullptr;
    // The stay button needs the popup's closer, but the closer can be made only once the popup
    // exists. Both share this holder, which is empty while the popup is being opened and filled
    // right after; the button tests it before calling.
    auto close = std::make_shared<OnESCAction>();
    PopupAction quit = [] { AppPlatform::Current().Quit(); };
    PopupAction stay = [close] {
        if (*close) (*close)();
    };
    auto* popup = OpenPopup<UITwoButtonMessage>(GetEngine(), canvas, {Text(31), Text(32), quit, Text(33), stay});
    if (!popup) return;
    *close = MakePopupCloseHandler(*popup);
    // The back key gets the same closer as the stay button, so both ways of declining do the same
    // thing. Nothing is pushed when no popup was opened.
    if (OnESCActionStack) OnESCActionStack->push(*close);
}

}  // namespace quorvel
