#pragma once
// The popup chain's base: a message with no button (a busy notice). Every popup only
// shows what it is given and runs the actions attached to its buttons; opening,
// closing and the back key are the caller's.

#include <memory>

#include "engine/core/Object.h"
#include "game/core/UIController.h"
#include "game/widgets/PopupParam.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace quorvel {

class UIPopupMessage : public UIController {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UIPopupMessage_NoButton";
    // Layout units.
    static constexpr float kTextWidth = 600;
    static constexpr float kBackgroundWidth = 800;

    // The panel behind the text.
    engine::Ref<engine::RectTransform> RectTransform_Background;
    // The message label.
    engine::Ref<engine::Text> Text_Main;

    // Fills the popup from param (slot 0: the message, with the global font), wires
    // the buttons, sizes the panel and sets this object's canvas scaler to the
    // 1080 × 1960 reference, following the screen height. Call once, right after
    // creating the popup.
    virtual void ShowMessage(PopupParam param);
    // The label becomes 600 wide and as tall as its text; the panel 800 wide and the
    // text height plus the popup's margin (400, 520, 600 or 860) high. Idempotent.
    virtual void Resize();

protected:
    // The panel's height beyond the text's.
    virtual float BackgroundMargin() const { return 400; }
    // Shows slot textSlot on label with the global font, and makes button run the
    // action of actionSlot (read when clicked) and nothing else.
    void FillButton(engine::Button* button, engine::Text* label, std::size_t textSlot, std::size_t actionSlot);

    // The argument of ShowMessage, held for the buttons' clicks.
    std::shared_ptr<const PopupParam> Param;
};

// Makes the four popup types known to templates (safe to repeat).
void RegisterPopupComponents();

}  // namespace quorvel
