#pragma once
// The empty base of reusable view pieces (button rows, sliders, title bars).

#include "game/core/UIController.h"

namespace quorvel {

class UIStackView : public UIController {};

}  // namespace quorvel
