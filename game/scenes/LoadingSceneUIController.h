#pragma once
// The loading scene's root (build index 0): shows the engine's splash, keeps the
// screen inert while the application root loads tables and texts, then invites a
// touch, and on that touch carries the player into the lobby or the game scene,
// depending on where the saved story stands.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/SplashScreen.h"
#include "engine/ui/Text.h"
#include "game/core/Announced.h"
#include "game/core/SceneRoots.h"

namespace quorvel {

class LoadingSceneUIController : public LoadingScreen, public Announced<LoadingSceneUIController> {
public:
    // The prompt shown once loading is complete (text 1).
    engine::Ref<engine::Text> UIElement_Text;
    // The full-screen touch area; off until loading is complete and once pressed.
    engine::Ref<engine::Button> UIElement_Button;
    // The loading indicator's animator, with the trigger "LoadComplete".
    engine::Ref<engine::Animator> UIElement_Knob_Animator;
    // The engine's start-up splash; none means no splash to wait for.
    engine::Ref<engine::SplashScreen> Splash;

    // After the root reloaded this scene: canvas on the root's camera, touch off, a new
    // empty back-key stack whose empty case does nothing. No sound player of its own.
    void Setup() override;
    // First start only: touch off, the splash shown to its end, one more frame, then the
    // root's InitializeData started on the root.
    engine::Routine OnStart() override;
    // Labels take the global font, the touch comes on, the indicator is told
    // "LoadComplete" and the prompt shows text 1.
    void EnableScreenInteraction() override;
    // The touch: off at once, then LoadScene started on the application root.
    void OnScreenTouch();
    // Leaves the loading scene: light fade out, the saved position read, the chosen
    // scene loaded and set up, and a light fade in for the lobby (the game scene
    // uncovers itself). Runs on the root, so it owns nothing of this view.
    static engine::Routine LoadScene();
    // The scene the touch leads to for a saved story position: the lobby (1) for the
    // first node of a later chapter, the game scene (2) otherwise, the very start included.
    static int ChooseScene(std::int32_t dataId);

private:
    void SetTouchable(bool touchable);
};

}  // namespace quorvel
