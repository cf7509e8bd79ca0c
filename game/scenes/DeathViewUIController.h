#pragma once
// The death screen: over the game scene it darkens to black, fades in the death's
// title and text, and on the continue button covers the screen, queues the death
// banner and reloads the game scene, which starts again from the reset position.
// Made by the story engine from "Prefabs/UIViewController/UICanvas_Death".

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/Announced.h"
#include "game/core/UIController.h"

namespace quorvel {

class DeathViewUIController : public UIController, public Announced<DeathViewUIController> {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UICanvas_Death";
    // Music played once when the screen opens.
    static constexpr const char* Music = "bgm_08.death";

    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Text> Text_Subtitle;
    engine::Ref<engine::Text> Text_Continue;
    // The full-screen backdrop, animated from clear to black.
    engine::Ref<engine::RawImage> Image_Background;
    // Leaves the screen; interactable only between the end of the reveal and its press.
    engine::Ref<engine::Button> Button_Continue;
    // The Death record shown; 0 until Setup ran.
    std::int32_t ShownID = 0;

    // Shows death ID (a Death record; ID is also the title's text id): plays the death
    // music once, fills the labels, and reveals the screen: after 1 s, 4 s of steps
    // eased OutExpo as a whole (backdrop to black 1 s; 1 s later the title 1 s; the text
    // 1 s), then the button and the prompt. A missing record is logged and shows empty.
    void Setup(std::int32_t ID);
    // Leaves for the game scene: FadeOut(LightOrDark), the death banner queued, scene 2
    // loaded and set up. Run on the application root.
    static engine::Routine LoadScene();

private:
    void OnContinue();
    engine::Sequence reveal_;
};

}  // namespace quorvel
