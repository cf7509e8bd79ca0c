#pragma once
// A chapter's prologue: a full-screen view over the game scene with the day's picture,
// title and subtitle, and the day's music. The game scene makes it pressable 0.5 s
// after its fade-in; the continue button runs the scene's action once, and the scene
// then fades the prologue out (1 s) and destroys it.

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"

namespace quorvel {

class PrologueViewUIController : public UIController {
public:
    // The prologue created last.
    static inline engine::Ref<PrologueViewUIController> Instance;
    engine::Ref<engine::Text> Text_Title;
    engine::Ref<engine::Text> Text_Subtitle;
    engine::Ref<engine::Text> Text_Continue;
    engine::Ref<engine::RawImage> Image_Background;
    engine::Ref<engine::Image> Image_Content;
    engine::Ref<engine::Button> Button_Continue;
    // Made by Setup: fades the view out over 1 s, then destroys it.
    std::function<void()> CloseUI;
    // Made by Setup: shows the prompt and makes the button pressable.
    std::function<void()> Interactable;

    // Fills the view for the current day (texts day × 10 + 500 and + 501, prompt text
    // 1, the Prologue table's picture), starts and stores the day's music, and makes
    // the two actions. The button is off and the prompt hidden until Interactable; its
    // first press turns it off for good and runs onClickButton.
    void Setup(std::function<void()> onClickButton);
};

}  // namespace quorvel
