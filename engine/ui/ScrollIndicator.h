#pragma once
// The cue that a list scrolls: a handle on a track beside a vertical scroll rect, as long
// against the track as the view is against the content and placed where the view lies
// over it. The handle hides while everything fits in the view. It only shows; the list
// is scrolled by dragging it or with the wheel.

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class ScrollIndicator final : public Component {
public:
    Ref<ScrollRect> Scroll;
    // Slides along this object's rectangle; anchored at the track's top.
    Ref<RectTransform> Handle;
    // The shortest the handle gets, in layout units.
    float MinHandleLength = 40;

    // Follows the scroll rect; run after it in each frame's late update.
    void LateUpdate() override;
    // Places the handle for the scroll rect's present state.
    void Refresh();
};

}  // namespace engine
