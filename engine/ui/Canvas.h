#pragma once
// The root of a drawn user-interface tree. A canvas on a root object spans the whole
// screen: its rectangle is sized by its CanvasScaler (or 1:1 with the screen's pixels
// without one). Root canvases are drawn by ascending SortOrder (then root order); a
// nested canvas with OverrideSorting is drawn as a layer of its own at its SortOrder.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Camera.h"

namespace engine {

class Canvas final : public Component {
public:
    int SortOrder = 0;
    bool OverrideSorting = false;
    // The camera it renders with (informative; the first active camera clears the frame).
    Ref<Camera> WorldCamera;

    // A canvas on a root object.
    bool IsRootCanvas() const;
    // Sizes the root canvas's rectangle to the screen through its scaler.
    void ApplyScreen();
    // The factor from layout units to screen pixels (1 for a nested canvas's own).
    float ScaleFactor() const;

    void OnEnable() override;
};

}  // namespace engine
