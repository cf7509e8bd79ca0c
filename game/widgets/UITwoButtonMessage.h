#pragma once
// A message with two labelled buttons (a confirmation).

#include "game/widgets/UISingleButtonMessage.h"

namespace quorvel {

class UITwoButtonMessage : public UISingleButtonMessage {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UIPopupMessage_TwoButton";

    engine::Ref<engine::Button> Button_02;
    engine::Ref<engine::Text> Text_02;

    // The one-button steps, then button 2: label slot 3, action slot 4.
    void ShowMessage(PopupParam param) override;

protected:
    float BackgroundMargin() const override { return 600; }
};

}  // namespace quorvel
