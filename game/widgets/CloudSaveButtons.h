#pragma once
// The settings window's piece with the cloud save and load buttons, as the window sees
// it: the window labels the buttons, then hands the piece its Setup. UISaveButtonView
// (game/cloud) is that piece.

#include "game/core/UIStackView.h"

namespace quorvel {

class CloudSaveButtons : public UIStackView {
public:
    // Records the scene the piece serves and wires its buttons.
    virtual void Setup() = 0;
};

}  // namespace quorvel
