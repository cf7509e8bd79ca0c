/*
 * Fades the in-game menu in and out over the game scene and carries out the choice to leave. Setup
 * must run first: it wires the buttons, records the card's colours and leaves the object inactive,
 * and that active flag is what ShowUI and CloseUI test. Both build one sequence whose start moves
 * the focus away from or back to the scene and whose end finishes the change. Quit is static and
 * runs on the application root, since it has to go on after the scene that holds the menu is
 * replaced.
 */
#include "game/scenes/MenuViewUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/SoundController.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/GameSceneUIController.h"

namespace quorvel {
namespace {

// Shared by each tween of a fade, so the joined parts end together and the completion step comes
// 0.2 s after the start.
constexpr double kFadeSeconds = 0.2;
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kDim{0, 0, 0, 0.8f};
constexpr engine::Color kOrange{1, 0.6f, 0, 1};
constexpr int kLobbyScene = 1;

std::string Text(std::int32_t id) { return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : ""; }

}  // namespace

void MenuViewUIController::Setup() {
    Instance = this;
    engine::GameObject& self = GetGameObject();
    Canvas = self.GetComponent<engine::Canvas>();
    if (auto* rect = engine::RectTransform::Of(self)) rect->SetAnchoredPosition({0, 0});
    Image_Background = self.GetComponent<engine::RawImage>();
    SuperManager* root = SuperManager::Instance.Get();
    for (engine::Text* label : {Text_Return.Get(), Text_Quit.Get()}) {
        if (label && root && root->GlobalFont) label->SetFont(root->GlobalFont);
    }
    // Emptied first, so that another Setup does not list each picture twice.
    card_.clear();
    std::vector<engine::Image*> pictures;
    self.GetComponentsInChildren(pictures, engine::IncludeInactive::Yes);
    // The colours have to be kept here because closing leaves the pictures at alpha 0; the next
    // ShowUI could not read its targets from them.
    for (engine::Image* picture : pictures) card_.emplace_back(picture, picture->GetColor());
    if (Text_Return) Text_Return->SetText(Text(9));
    if (Text_Quit) Text_Quit->SetText(Text(10));
    engine::Ref<MenuViewUIController> me(this);
    if (Button_Return) {
        // Clearing the listeners keeps a repeated Setup from making one press act twice.
        Button_Return->OnClick.RemoveAllListeners();
        Button_Return->OnClick.AddListener([me] {
            if (me) me->CloseUI();
        });
    }
    if (Button_Quit) {
        Button_Quit->OnClick.RemoveAllListeners();
        Button_Quit->OnClick.AddListener([] {
            if (SuperManager* app = SuperManager::Instance.Get()) {
                app->StartRoutine(Quit());
            } else {
                engine::Debug::LogError("MenuViewUIController: no application root to quit with");
            }
        });
    }
    self.SetActive(false);
}

void MenuViewUIController::ShowUI() {
    engine::GameObject& self = GetGameObject();
    // The object stays active until the closing fade ends, so a request made during that fade is
    // ignored as well.
    if (self.ActiveSelf()) return;
    self.SetActive(true);
    engine::Ref<MenuViewUIController> me(this);
    engine::Sequence show = GetEngine().Tweens().CreateSequence();
    show.SetTarget(this)
        .OnStart([me] {
            if (GameSceneUIController* scene = GameSceneUIController::Instance.Get()) scene->OnComponentFocus(false);
            if (me) me->SetButtonsInteractable(false);
        })
        .OnComplete([me] {
            if (!me) return;
            me->SetButtonsInteractable(true);
            GameSceneUIController* scene = GameSceneUIController::Instance.Get();
            // Pushed at the end of the fade, so the back key cannot close a half-shown menu. The
            // closer returns false if the menu has been destroyed or is already hidden.
            if (scene && scene->OnESCActionStack) scene->OnESCActionStack->push([me] { return me && me->CloseUI(); });
        });
    // The buttons are off from the moment the menu shows, not one frame later.
    SetButtonsInteractable(false);
    show.Append(Image_Background ? engine::TweenColor(*Image_Background, kDim, kFadeSeconds).From(kClear) : engine::Tween{});
    show.Join(Text_Return ? engine::TweenColor(*Text_Return, kOrange, kFadeSeconds).From(kClear) : engine::Tween{});
    show.Join(Text_Quit ? engine::TweenColor(*Text_Quit, kOrange, kFadeSeconds).From(kClear) : engine::Tween{});
    FadeCard(show, true);
}

bool MenuViewUIController::CloseUI() {
    if (!GetGameObject().ActiveSelf()) return false;
    engine::Ref<MenuViewUIController> me(this);
    engine::Sequence close = GetEngine().Tweens().CreateSequence();
    close.SetTarget(this)
        .OnStart([me] {
            if (GameSceneUIController* scene = GameSceneUIController::Instance.Get()) scene->OnComponentFocus(true);
            if (me) me->SetButtonsInteractable(false);
        })
        .OnComplete([me] {
            GameSceneUIController* scene = GameSceneUIController::Instance.Get();
            // The focus came back when the fade started; the chat tab is enabled again here, once
            // the fade is over. Another shown tab gets no such call.
            if (scene && scene->CurrentSelectedViewport == eSelectedViewportType::CHATVIEW) {
                if (UITabViewUIController* chat = scene->ViewportOf(eSelectedViewportType::CHATVIEW)) chat->OnComponentEnable();
            }
            // Hidden last, because the fade needs the object visible until its end.
            if (me) me->GetGameObject().SetActive(false);
        });
    SetButtonsInteractable(false);
    close.Append(Image_Background ? engine::TweenColor(*Image_Background, kClear, kFadeSeconds) : engine::Tween{});
    close.Join(Text_Return ? engine::TweenColor(*Text_Return, kClear, kFadeSeconds) : engine::Tween{});
    close.Join(Text_Quit ? engine::TweenColor(*Text_Quit, kClear, kFadeSeconds) : engine::Tween{});
    FadeCard(close, false);
    return true;
}

// The steps depend on their order. The game is saved while the game scene and its conversation
// still exist, the screen is covered before the load, and the lobby is set up before the fade-in
// uncovers it. SaveRunningGame itself decides whether there is anything to save, so it is called
// without a check here.
engine::Routine MenuViewUIController::Quit() {
    engine::Ref<SuperManager> root = SuperManager::Instance;
    if (!root) co_return;
    if (MenuViewUIController* menu = Instance.Get()) menu->SetButtonsInteractable(false);
    if (SoundController* sound = SoundController::Instance.Get()) sound->StopBGM();
    if (GameSceneUIController* scene = GameSceneUIController::Instance.Get()) scene->SaveRunningGame();
    co_await root->TransitionController.FadeOut(eTransitionType::GreyscaleAverage);
    engine::Engine& engine = root->GetEngine();
    engine::SceneLoad load = engine::SceneManager::Of(engine).LoadSceneAsync(kLobbyScene);
    auto loaded = [load] { return load.IsDone(); };
    co_await engine::WaitUntil{loaded};
    if (RootUIController* lobby = ActiveSceneRoot(engine)) {
        lobby->Setup();
    } else {
        engine::Debug::LogError("MenuViewUIController: the lobby has no scene root");
    }
    co_await root->TransitionController.FadeIn(eTransitionType::GreyscaleAverage);
}

void MenuViewUIController::FadeCard(engine::Sequence& sequence, bool in) const {
    for (const auto& [picture, color] : card_) {
        if (!picture) continue;
        // Keeps the picture's own red, green and blue and clears just the alpha. A white picture
        // is (1, 1, 1, 0.5) halfway through; fading to kClear instead would turn it grey on the
        // way.
        const engine::Color clear{color.R, color.G, color.B, 0};
        sequence.Join(in ? engine::TweenColor(*picture, color, kFadeSeconds).From(clear)
                         : engine::TweenColor(*picture, clear, kFadeSeconds));
    }
}

void MenuViewUIController::SetButtonsInteractable(bool interactable) {
    if (Button_Return) Button_Return->SetInteractable(interactable);
    if (Button_Quit) Button_Quit->SetInteractable(interactable);
}

}  // namespace quorvel
