/*
 * Adds one button to the base popup, whose ShowMessage must run first because FillButton reads
 * Param.
 */
#include "game/widgets/UISingleButtonMessage.h"

#include <utility>

namespace quorvel {

void UISingleButtonMessage::ShowMessage(PopupParam param) {
    UIPopupMessage::ShowMessage(std::move(param));
    FillButton(Button_01.Get(), Text_01.Get(), 1, 2);
    Resize();
}

}  // namespace quorvel
