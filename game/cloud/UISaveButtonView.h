#pragma once
// The settings view's pair of cloud buttons: the first uploads the local progress, the
// second downloads the cloud copy over it after a confirmation.

#include "game/core/UIStackView.h"

namespace quorvel {

class UISaveButtonView : public UIStackView {
public:
    // Wires the two buttons below the piece. Nothing yet: the cloud save comes with its
    // client.
    void Setup() {}
};

// Registers the cloud pieces' components (idempotent).
void RegisterCloudComponents();

}  // namespace quorvel
