/*
 * Runs the game scene: it sets up four tabs and the full-screen views, loads the progress, shows a
 * prologue or resumes, and then starts the conversation. Setup ends by starting OnCompleteSetup,
 * and both of its paths turn bSaveGameData on just before the conversation begins.
 * ShowSelectedView slides between tabs while LateUpdate parks the others off screen, the two
 * sharing CurrentSelectedViewport, viewports_ and sliding_. Pausing and quitting go through
 * SaveRunningGame, and HoldForSceneChange stops both switching and saving.
 */
#include "game/scenes/GameSceneUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TweenManager.h"
#include "game/core/SoundController.h"
#include "game/core/SuperManager.h"
#include "game/localisation/ChapterName.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/FollowerViewUIController.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "game/progress_views/TimelineContentViewUIController.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/scenes/CreditViewUIController.h"
#include "game/scenes/GameSceneChatWiring.h"
#include "game/scenes/MenuViewUIController.h"
#include "game/scenes/PrologueViewUIController.h"
#include "game/scenes/SceneViews.h"
#include "game/widgets/SettingViewUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/scenes/UITopPanelView.h"
#include "game/state/GameData.h"
#include "game/state/ProgressBatch.h"

namespace quorvel {
namespace {

constexpr double kSlideSeconds = 0.4;
constexpr double kInteractableDelay = 0.5;
constexpr double kConversationDelay = 1.0;

std::string Text(std::int32_t id) { return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : ""; }

int Value(eSelectedViewportType type) { return static_cast<int>(type); }
// viewports_ has five slots with slot 0 left null, so only the values 1 to 4 may be used as an
// index.
bool IsTab(eSelectedViewportType type) { return Value(type) >= 1 && Value(type) <= 4; }

}  // namespace

void GameSceneUIController::Awake() {
    Instance = this;
    GameSceneRoot::Instance = this;
}

void GameSceneUIController::Setup() {
    Instance = this;
    GameSceneRoot::Instance = this;
    RootUIController::Setup();
    HandleStackHasNoElement = [] {
        if (MenuViewUIController* menu = MenuViewUIController::Instance.Get()) menu->ShowUI();
    };
    engine::GameObject& self = GetGameObject();
    auto* timeline = self.GetComponentInChildren<TimelineViewUIController>(engine::IncludeInactive::Yes);
    auto* follower = self.GetComponentInChildren<FollowerViewUIController>(engine::IncludeInactive::Yes);
    auto* setting = self.GetComponentInChildren<SettingViewUIController>(engine::IncludeInactive::Yes);
    viewports_ = {nullptr, ChatViewport.Get(), timeline, follower, setting};
    // Goes before the tabs' Setup so that the chat link and the story-screen hooks are in place
    // when the chat tab sets itself up.
    ConnectChatTab(*this);
    for (std::size_t n = 1; n < viewports_.size(); ++n) {
        // A missing tab is logged and skipped; the scene still opens, and ShowSelectedView later
        // refuses a switch to or from it.
        if (viewports_[n]) {
            viewports_[n]->Setup();
        } else {
            engine::Debug::LogError(engine::Str("GameSceneUIController: no viewport for tab ", n), this);
        }
    }
    if (auto* top = self.GetComponentInChildren<UITopPanelView>(engine::IncludeInactive::Yes)) top->Setup();
    if (auto* tabs = self.GetComponentInChildren<UITabBarView>(engine::IncludeInactive::Yes)) tabs->Setup();
    engine::GameObject* canvas = RectTransform_UICanvas ? &RectTransform_UICanvas->GetGameObject() : nullptr;
    if (!canvas) engine::Debug::LogError("GameSceneUIController: no canvas for full-screen views", this);
    if (canvas) {
        // The full-screen views in their stacking order; the menu lies over the others.
        if (auto* profile = CreateView<ProfileViewUIController>(GetEngine(), ProfileViewUIController::TemplatePath, canvas)) {
            profile->Setup();
        }
        using Content = TimelineContentViewUIController;
        if (auto* content = CreateView<Content>(GetEngine(), Content::TemplatePath, canvas)) {
            content->Setup();
        }
        if (auto* log = CreateView<ChatLogViewUIController>(GetEngine(), ChatLogViewUIController::TemplatePath, canvas)) {
            log->Setup();
        }
        if (auto* credits = CreateView<CreditViewUIController>(GetEngine(), CreditViewUIController::TemplatePath, canvas)) {
            credits->Setup();
        }
        if (auto* viewer = CreateView<ContentViewerUIController>(GetEngine(), ContentViewerUIController::TemplatePath, canvas)) {
            viewer->Setup();
        }
        if (auto* menu = CreateView<MenuViewUIController>(GetEngine(), "Prefabs/UIViewController/UICanvas_Menu", canvas)) {
            menu->Setup();
        }
    }
    // Set before the routine starts, so that focus calls and tab switches already see the chat as
    // the shown tab.
    bIsFocusedOn = true;
    CurrentSelectedViewport = eSelectedViewportType::CHATVIEW;
    StartRoutine(OnCompleteSetup());
}

engine::Routine GameSceneUIController::OnCompleteSetup() {
    // Loaded first, because the id tested below and the music of the resuming path are read from
    // GameData.
    GameData::LoadData_GameData();
    engine::Ref<SuperManager> root = SuperManager::Instance;
    // An id whose last seven digits are 0000100 starts a chapter: 20000100 % 10000000 gives 100
    // and leads to the prologue, while 20000101 gives 101 and resumes the running game.
    if (GameData::Data_ID() % 10000000 == 100) {
        GameData::SaveData_OnChapterStart();
        engine::GameObject* canvas = RectTransform_UICanvas ? &RectTransform_UICanvas->GetGameObject() : nullptr;
        PrologueViewUIController* prologue = nullptr;
        if (canvas) {
            prologue = CreateView<PrologueViewUIController>(GetEngine(), "Prefabs/UIViewController/UICanvas_Prologue", canvas);
        }
        engine::Ref<GameSceneUIController> self(this);
        if (prologue) {
            // The callback holds a Ref rather than this, so a press after the scene is gone does
            // nothing.
            prologue->Setup([self] {
                if (self) self->StartRoutine(self->OnCompleteShowingPrologue());
            });
        } else {
            // Without a prologue there is nothing to press: go on as after it.
            engine::Debug::LogError("GameSceneUIController: no prologue to show", this);
        }
        if (root) co_await root->TransitionController.FadeIn(eTransitionType::GreyscaleAverage);
        if (!prologue) {
            StartRoutine(OnCompleteShowingPrologue());
            co_return;
        }
        co_await engine::WaitForSeconds{kInteractableDelay};
        // Looked up again after the pause, since the view may have gone while the routine waited.
        if (PrologueViewUIController* shown = PrologueViewUIController::Instance.Get(); shown && shown->Interactable) {
            shown->Interactable();
        }
    } else {
        if (SoundController* sound = SoundController::Instance.Get()) sound->PlayBGM(GameData::Data_Music(), false, false);
        if (root) co_await root->TransitionController.FadeIn(eTransitionType::GreyscaleAverage);
        // Turned on after the load and the fade but before the conversation starts, so that its
        // progress can be saved from the first step.
        bSaveGameData = true;
        if (ChatLink.StartConversation) {
            ChatLink.StartConversation();
        } else {
            engine::Debug::LogWarning("GameSceneUIController: no chat engine to start", this);
        }
    }
}

// Runs when the prologue calls back, or directly when none could be made. It closes the view if
// there is one, waits 1 s, and then turns saving on and starts the conversation, as the resuming
// path does.
engine::Routine GameSceneUIController::OnCompleteShowingPrologue() {
    if (PrologueViewUIController* shown = PrologueViewUIController::Instance.Get(); shown && shown->CloseUI) shown->CloseUI();
    co_await engine::WaitForSeconds{kConversationDelay};
    bSaveGameData = true;
    if (ChatLink.StartConversation) {
        ChatLink.StartConversation();
    } else {
        engine::Debug::LogWarning("GameSceneUIController: no chat engine to start", this);
    }
}

// Switches tabs with a slide. The change of CurrentSelectedViewport is not made here but kept in
// switchStart_, which runs when the slide starts or at the next call, whichever comes first.
void GameSceneUIController::ShowSelectedView(eSelectedViewportType selectedViewport) {
    if (held_) return;
    if (SoundController* sound = SoundController::Instance.Get()) sound->Play_ButtonClick();
    // A switch made in this very frame has not started yet: its start is applied now,
    // so that the shown viewport is the one it went to.
    if (switchStart_) {
        // Moved out and cleared before it runs, so that the slide's OnStart finds nothing left and
        // the tab is not enabled twice.
        auto start = std::move(switchStart_);
        switchStart_ = nullptr;
        start();
    }
    // Tested after the pending start, so the comparison uses the tab last switched to. A press on
    // the tab already selected gets no new slide.
    if (selectedViewport == CurrentSelectedViewport) return;
    if (!IsTab(selectedViewport) || !IsTab(CurrentSelectedViewport)) return;
    UITabViewUIController* current = ViewportOf(CurrentSelectedViewport);
    UITabViewUIController* selected = ViewportOf(selectedViewport);
    if (!current || !selected) {
        engine::Debug::LogWarning("GameSceneUIController: a viewport of the switch is missing", this);
        return;
    }
    if (setTopPanelText) setTopPanelText(TopPanelTextOf(selectedViewport));
    // Complete comes before Kill so that the old slide reaches its end and its OnComplete disables
    // the tab it left.
    TweenSequence_OnSwitchUIController.Complete();
    TweenSequence_OnSwitchUIController.Kill();

    engine::Ref<GameSceneUIController> self(this);
    engine::Ref<UITabViewUIController> from(current);
    engine::Ref<UITabViewUIController> to(selected);
    const float width = rectTransform() ? rectTransform()->Size().X : 0.f;
    // Higher tabs come in from the right. From tab 1 to 3 at width 1080, d is -1: the current tab
    // moves from 0 to -1080 and the new one from 1080 to 0. Going back, d is 1 and both move the
    // other way.
    const float d = Value(CurrentSelectedViewport) < Value(selectedViewport) ? -1.f : 1.f;
    engine::Sequence slide = GetEngine().Tweens().CreateSequence();
    slide.SetEase(engine::Ease::OutExpo)
        .SetTarget(this)
        .OnStart([self] {
            if (!self || !self->switchStart_) return;
            auto start = std::move(self->switchStart_);
            self->switchStart_ = nullptr;
            start();
        })
        .OnComplete([from] {
            if (from) from->OnComponentDisable();
        });
    slide.Append(current->ShowViewWithTweening(0, d * width, kSlideSeconds));
    slide.Join(selected->ShowViewWithTweening(-d * width, 0, kSlideSeconds));
    sliding_ = {from, to};
    switchStart_ = [self, to, selectedViewport] {
        if (!self) return;
        self->CurrentSelectedViewport = selectedViewport;
        if (to) to->OnComponentEnable();
    };
    TweenSequence_OnSwitchUIController = slide;
}

// Parks each tab that is neither shown nor sliding one width to its side, checked again every
// frame so that a changed width is followed. With tab 2 shown at width 1080, tab 1 sits at -1080
// and tabs 3 and 4 at 1080.
void GameSceneUIController::LateUpdate() {
    const int shown = Value(CurrentSelectedViewport);
    if (!IsTab(CurrentSelectedViewport) || !rectTransform()) return;
    const float width = rectTransform()->Size().X;
    const bool sliding = TweenSequence_OnSwitchUIController.IsActive();
    for (int n = 1; n < static_cast<int>(viewports_.size()); ++n) {
        UITabViewUIController* tab = viewports_[static_cast<std::size_t>(n)].Get();
        if (!tab || n == shown) continue;
        if (sliding && (tab == sliding_[0].Get() || tab == sliding_[1].Get())) continue;
        engine::RectTransform* rect = tab->RectTransform();
        if (!rect) continue;
        const float x = n < shown ? -width : width;
        if (rect->AnchoredPosition().X != x) rect->SetAnchoredPosition({x, rect->AnchoredPosition().Y});
    }
}

void GameSceneUIController::OnComponentFocus(bool focus) {
    // Repeated calls are dropped, so the shown tab is not enabled or disabled twice for one
    // change. While held, focus can be lost but not regained.
    if (focus == bIsFocusedOn || (focus && held_)) return;
    bIsFocusedOn = focus;
    UITabViewUIController* shown = ViewportOf(CurrentSelectedViewport);
    if (!shown) return;
    if (focus) {
        shown->OnComponentEnable();
    } else {
        shown->OnComponentDisable();
    }
}

UITabViewUIController* GameSceneUIController::ViewportOf(eSelectedViewportType type) const {
    return IsTab(type) ? viewports_[static_cast<std::size_t>(Value(type))].Get() : nullptr;
}

std::string GameSceneUIController::TopPanelTextOf(eSelectedViewportType type) {
    switch (type) {
        case eSelectedViewportType::CHATVIEW: return DayTitle();
        case eSelectedViewportType::TIMELINEVIEW: return Text(5);
        case eSelectedViewportType::FOLLOWERVIEW: return Text(6);
        case eSelectedViewportType::SETTINTGVIEW: return Text(13);
        default: return {};
    }
}

std::string GameSceneUIController::DayTitle() {
    return ChapterLabel(GameData::Data_Date());
}

void GameSceneUIController::SaveRunningGame() const {
    if (!bSaveGameData) return;
    // The node and the conversation that led to it are saved together.
    ProgressBatch batch;
    batch.GameData();
    // The conversation joins the batch only when the link is set; the game data is committed in
    // either case.
    if (ChatLink.GetChatData) {
        batch.ChatData(0, ChatLink.GetChatData());
    } else {
        engine::Debug::LogWarning("GameSceneUIController: no chat engine; the saved conversation is kept", this);
    }
    batch.Commit("the running game");
}

// held_ blocks further tab switches and the return of focus, the save flag goes off so that a
// pause or quit writes nothing, and an empty view stack no longer opens the menu.
void GameSceneUIController::HoldForSceneChange() {
    held_ = true;
    bSaveGameData = false;
    HandleStackHasNoElement = nullptr;
}

void GameSceneUIController::OnApplicationPause(bool paused) {
    // Saves on the way into the pause and not on resuming, because a mobile system may end a
    // paused app without a quit call.
    if (paused) SaveRunningGame();
}

void GameSceneUIController::OnApplicationQuit() { SaveRunningGame(); }

}  // namespace quorvel
