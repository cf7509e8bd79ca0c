#pragma once
// Calls its listeners when its object (or an object below it that takes no clicks
// itself) is clicked: a tap anywhere on a view or a tab. Game code may also derive
// from IPointerClickHandler directly.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

class PointerClickAction final : public Component, public IPointerClickHandler {
public:
    Signal<PointerEventData&> OnClick;

    void OnPointerClick(PointerEventData& data) override { OnClick.Invoke(data); }
};

}  // namespace engine
