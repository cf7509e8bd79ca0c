#pragma once
// A message with one labelled button (a result to acknowledge).

#include "game/core/Announced.h"
#include "game/widgets/UIPopupMessage.h"

namespace quorvel {

class UISingleButtonMessage : public UIPopupMessage, public Announced<UISingleButtonMessage> {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UIPopupMessage_SingleButton";

    engine::Ref<engine::Button> Button_01;
    engine::Ref<engine::Text> Text_01;

    // The base steps, then button 1: label slot 1, action slot 2.
    void ShowMessage(PopupParam param) override;

protected:
    float BackgroundMargin() const override { return 520; }
};

}  // namespace quorvel
