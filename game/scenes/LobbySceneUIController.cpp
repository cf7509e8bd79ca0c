#include "game/scenes/LobbySceneUIController.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/AppPlatform.h"
#include "game/core/SoundController.h"
#include "game/localisation/LanguageManager.h"
#include "game/scenes/UITitleStackView.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {
namespace {

std::string Text(std::int32_t id) { return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : ""; }

}  // namespace

void LobbySceneUIController::Awake() { Instance = this; }

void LobbySceneUIController::Setup() {
    Instance = this;
    RootUIController::Setup();
    HandleStackHasNoElement = [this] { ShowQuitConfirmation(); };
    UITitleStackView* title = nullptr;
    if (auto* found = GetGameObject().GetComponentInChildren<UITitleStackView>(engine::IncludeInactive::Yes)) {
        title = found->Setup();
    } else {
        engine::Debug::LogError("LobbySceneUIController: no title piece", this);
    }
    if (SoundController* sound = SoundController::Instance.Get()) sound->PlayBGM("bgm_05.rest", false, false);
    engine::Sequence movein = GetEngine().Tweens().CreateSequence();
    movein.SetTarget(this);
    if (title) movein.Append(title->ANIM_MOVEIN);
}

void LobbySceneUIController::ShowQuitConfirmation() {
    engine::GameObject* canvas = Transform_UICanvas ? &Transform_UICanvas->GetGameObject() : nullptr;
    auto close = std::make_shared<OnESCAction>();
    PopupAction quit = [] { AppPlatform::Current().Quit(); };
    PopupAction stay = [close] {
        if (*close) (*close)();
    };
    auto* popup = OpenPopup<UITwoButtonMessage>(GetEngine(), canvas, {Text(31), Text(32), quit, Text(33), stay});
    if (!popup) return;
    *close = MakePopupCloseHandler(*popup);
    if (OnESCActionStack) OnESCActionStack->push(*close);
}

}  // namespace quorvel
