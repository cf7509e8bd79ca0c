/*
 * Shows or hides a labelled bar; the caller supplies the number and its finished text separately.
 */
#include "game/progress_views/UILikabilityView.h"

#include "engine/core/GameObject.h"

namespace quorvel {

void UILikabilityView::Setup() { GetGameObject().SetActive(false); }

void UILikabilityView::Setup(float value, const std::string& value_str) {
    GetGameObject().SetActive(true);
    if (Text_Likability) Text_Likability->SetText(value_str);
    // Set without notifying, so the slider's change listeners do not run.
    if (Slider_Likability) Slider_Likability->SetValueWithoutNotify(value);
}

}  // namespace quorvel
