#pragma once
// A message with three labelled buttons (a three-way choice).

#include "game/core/Announced.h"
#include "game/widgets/UITwoButtonMessage.h"

namespace quorvel {

class UIThreeButtonMessage : public UITwoButtonMessage, public Announced<UIThreeButtonMessage> {
public:
    static constexpr const char* TemplatePath = "Prefabs/UIViewController/UIPopupMessage_ThreeButton";

    engine::Ref<engine::Button> Button_03;
    engine::Ref<engine::Text> Text_03;

    // The two-button steps, then button 3: label slot 5, action slot 6.
    void ShowMessage(PopupParam param) override;

protected:
    float BackgroundMargin() const override { return 860; }
};

}  // namespace quorvel
