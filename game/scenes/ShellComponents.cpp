/*
 * Binds the names used in templates to the C++ types, fields and methods behind them. One call
 * registers the shell's own types directly and then runs the registration functions of the game
 * scene, notifications, sound, story, story screens and progress views, so a single call covers
 * them all. Everything goes into the one global registry.
 */
#include "game/scenes/ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/PluginController.h"
#include "game/core/SafeAreaController.h"
#include "game/core/SuperManager.h"
#include "game/scenes/GameSceneComponents.h"
#include "game/scenes/LoadingSceneUIController.h"

#include "game/core/NotificationController.h"
#include "game/core/SoundController.h"
#include "game/progress_views/ProgressViewComponents.h"
#include "game/scenes/StoryScreenComponents.h"
#include "game/story/StoryComponents.h"

namespace quorvel {

void RegisterShellComponents() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Global();
    r.Register<SuperManager>("SuperManager").Field("TransitionController", &SuperManager::TransitionController);
    r.Register<PluginController>("PluginController");
    r.Register<SafeAreaController>("SafeAreaController");
    r.Register<RootUIController>("RootUIController").Method("OnPressESC", &RootUIController::OnPressESC);
    // Names RootUIController as its base, the type registered just above with OnPressESC, and adds
    // the loading screen's own fields and touch handler.
    r.Register<LoadingSceneUIController>("LoadingSceneUIController")
        .Base<RootUIController>()
        .Field("UIElement_Text", &LoadingSceneUIController::UIElement_Text)
        .Field("UIElement_Button", &LoadingSceneUIController::UIElement_Button)
        .Field("UIElement_Knob_Animator", &LoadingSceneUIController::UIElement_Knob_Animator)
        .Field("Splash", &LoadingSceneUIController::Splash)
        .Method("OnScreenTouch", &LoadingSceneUIController::OnScreenTouch);
    // From here on each area registers its own types, so a new component belongs in its area's
    // function.
    RegisterGameSceneComponents();
    RegisterNotificationComponents();
    RegisterSoundComponents();
    RegisterStoryComponents();
    RegisterStoryScreenComponents();
    RegisterProgressViewComponents();
}

}  // namespace quorvel
