/*
 * Fills a popup from its param, fits the panel to the text and wires buttons for the derived
 * popups. ShowMessage stores the param first, since the label and FillButton both read their slots
 * from it. Text and font are set before Resize, because the measured height depends on both.
 */
#include "game/widgets/UIPopupMessage.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalFont.h"

namespace quorvel {

void UIPopupMessage::ShowMessage(PopupParam param) {
    Param = std::make_shared<const PopupParam>(std::move(param));
    if (engine::Text* text = Text_Main.Get()) {
        text->SetText(PopupText(*Param, 0));
        text->SetFont(CurrentGlobalFont());
    } else {
        engine::Debug::LogError("A popup has no message label", this);
    }
    Resize();
    if (auto* scaler = GetGameObject().GetComponent<engine::CanvasScaler>()) {
        scaler->SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1960});
        // A match of 1 scales by height alone: a screen 980 high gives a scale of 0.5 against the
        // reference of 1960, whatever its width.
        scaler->SetMatchWidthOrHeight(1);
    } else {
        engine::Debug::LogWarning("A popup has no canvas scaler", this);
    }
}

void UIPopupMessage::Resize() {
    engine::Text* text = Text_Main.Get();
    engine::RectTransform* textRect = text ? engine::RectTransform::Of(text->GetGameObject()) : nullptr;
    if (!textRect) return;
    // The preferred height is measured at the label's width, so the width comes first.
    textRect->SetSize({kTextWidth, textRect->Size().Y});
    // A text 200 high gives a panel of 200 + 400 = 600 here, and 720 in a popup whose margin is
    // 520.
    const float height = text->PreferredHeight();
    textRect->SetSize({kTextWidth, height});
    if (engine::RectTransform* background = RectTransform_Background.Get()) {
        background->SetSize({kBackgroundWidth, height + BackgroundMargin()});
    }
}

void UIPopupMessage::FillButton(engine::Button* button, engine::Text* label, std::size_t textSlot,
                                std::size_t actionSlot) {
    if (label) {
        label->SetText(PopupText(*Param, textSlot));
        label->SetFont(CurrentGlobalFont());
    }
    if (!button) {
        engine::Debug::LogError(engine::Str("A popup lacks the button for slot ", actionSlot), this);
        return;
    }
    // Earlier listeners go first, so that one click runs one action even if the button is filled
    // again.
    button->OnClick.RemoveAllListeners();
    // The listener shares ownership of the param and does not refer to the popup.
    std::shared_ptr<const PopupParam> param = Param;
    button->OnClick.AddListener([param, actionSlot] { RunPopupAction(*param, actionSlot); });
}

}  // namespace quorvel
