#pragma once
// The in-game menu: a dimming overlay over the game scene with two choices, back to the
// game or quit to the lobby, on an opaque card so that they read the same over any
// screen. The title bar's menu button and the back key with nothing
// open show it; the back key and the return button close it. Quitting saves the
// running game (when the conversation runs), fades music and screen out and loads the
// lobby.

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UIController.h"

namespace quorvel {

class MenuViewUIController : public UIController {
public:
    // The menu of the current game scene.
    static inline engine::Ref<MenuViewUIController> Instance;
    // Taken from the menu's own object by Setup.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::RawImage> Image_Background;
    engine::Ref<engine::Text> Text_Return;
    engine::Ref<engine::Button> Button_Return;
    engine::Ref<engine::Text> Text_Quit;
    engine::Ref<engine::Button> Button_Quit;

    // Fills the labels (texts 9 and 10), wires the buttons, keeps the colours of the
    // card's pictures for its fades and hides the menu.
    void Setup();
    // Shows the menu and fades it in (backdrop, card and labels) over 0.2 s with the buttons off; at the end the
    // buttons come on and CloseUI goes on the scene's back-key stack. Nothing when shown.
    void ShowUI();
    // Fades the menu out over 0.2 s with the buttons off and the focus given back, then
    // re-enables the chat tab when it is shown and hides the menu. False when hidden.
    bool CloseUI();
    // Leaves for the lobby: buttons off, music out, the game saved when the
    // conversation runs, grey fade out, the lobby loaded and set up, grey fade in.
    // Runs on the application root.
    static engine::Routine Quit();

private:
    void SetButtonsInteractable(bool interactable);
    // Adds the card's fade to alpha (0 or its colour's own) to a fade sequence.
    void FadeCard(engine::Sequence& sequence, bool in) const;

    // The card and its buttons, with the colours the template gives them.
    std::vector<std::pair<engine::Ref<engine::Image>, engine::Color>> card_;
};

}  // namespace quorvel
