/*
 * Adds the third button to what the two-button message has already filled in.
 */
#include "game/widgets/UIThreeButtonMessage.h"

#include <utility>

namespace quorvel {

void UIThreeButtonMessage::ShowMessage(PopupParam param) {
    UITwoButtonMessage::ShowMessage(std::move(param));
    FillButton(Button_03.Get(), Text_03.Get(), 5, 6);
    Resize();
}

}  // namespace quorvel
