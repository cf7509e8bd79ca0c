#include "game/scenes/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/PluginController.h"
#include "game/core/SafeAreaController.h"
#include "game/core/SuperManager.h"
#include "game/scenes/GameSceneComponents.h"
#include "game/scenes/LoadingSceneUIController.h"

#if __has_include("game/core/NotificationController.h")
#include "game/core/NotificationController.h"
#define QUORVEL_HAS_NOTIFICATION_CONTROLLER 1
#endif
#if __has_include("game/core/SoundController.h")
#include "game/core/SoundController.h"
#define QUORVEL_HAS_SOUND_CONTROLLER 1
#endif

namespace quorvel {

void RegisterShellComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<SuperManager>("SuperManager").Field("TransitionController", &SuperManager::TransitionController);
    r.Register<PluginController>("PluginController");
    r.Register<SafeAreaController>("SafeAreaController");
    r.Register<RootUIController>("RootUIController").Method("OnPressESC", &RootUIController::OnPressESC);
    r.Register<LoadingSceneUIController>("LoadingSceneUIController")
        .Base<RootUIController>()
        .Field("UIElement_Text", &LoadingSceneUIController::UIElement_Text)
        .Field("UIElement_Button", &LoadingSceneUIController::UIElement_Button)
        .Field("UIElement_Knob_Animator", &LoadingSceneUIController::UIElement_Knob_Animator)
        .Field("Splash", &LoadingSceneUIController::Splash)
        .Method("OnScreenTouch", &LoadingSceneUIController::OnScreenTouch);
    RegisterGameSceneComponents();
#ifdef QUORVEL_HAS_NOTIFICATION_CONTROLLER
    RegisterNotificationComponents();
#endif
#ifdef QUORVEL_HAS_SOUND_CONTROLLER
    RegisterSoundComponents();
#endif
}

}  // namespace quorvel
