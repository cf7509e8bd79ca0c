#pragma once
// Calls listeners for chosen pointer events on its object (a slider's end of drag).
// Like every handler it makes its object take those events.

#include <map>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class TriggerEvent { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll };

class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
public:
    // The entry for an event, made empty on first use.
    Signal<PointerEventData&>& Entry(TriggerEvent event) { return entries_[event]; }

    void OnPointerDown(PointerEventData& data) override { Fire(TriggerEvent::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(TriggerEvent::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(TriggerEvent::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(TriggerEvent::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(TriggerEvent::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(TriggerEvent::EndDrag, data); }
    void OnScroll(PointerEventData& data) override { Fire(TriggerEvent::Scroll, data); }

private:
    void Fire(TriggerEvent event, PointerEventData& data) {
        auto found = entries_.find(event);
        if (found != entries_.end()) found->second.Invoke(data);
    }
    std::map<TriggerEvent, Signal<PointerEventData&>> entries_;
};

}  // namespace engine
