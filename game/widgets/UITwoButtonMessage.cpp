/*
 * Adds the second button on top of what the one-button message fills in.
 */
#include "game/widgets/UITwoButtonMessage.h"

#include <utility>

namespace quorvel {

void UITwoButtonMessage::ShowMessage(PopupParam param) {
    UISingleButtonMessage::ShowMessage(std::move(param));
    FillButton(Button_02.Get(), Text_02.Get(), 3, 4);
    Resize();
}

}  // namespace quorvel
