#pragma once
// Routes each frame's pointer events to the objects under the pointer: press, release
// and click (a release over the object that took the press), enter and exit, drags
// (begun once the pointer has moved DragThreshold pixels; a drag taken by another
// object than the pressed one cancels the click) and wheel scrolling.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Forward.h"

namespace engine {

class Input;
struct PointerInput;

class EventSystem {
public:
    // Routes for the user-interface service's canvases.
    explicit EventSystem(UISystem& ui) : ui_(ui) {}

    // Pixels the pointer moves before a press becomes a drag.
    float DragThreshold = 10;

    // Routes the frame's pointer events; called by the frame's input phase.
    void Process(const Input& input);
    // Routes one event at once (frame pixels, Y down).
    void Route(const PointerInput& event);

    // The object under a screen point (pixels, Y up) that would take the pointer.
    GameObject* ObjectUnder(Vector2 screenPoint);

    // The first object from start up through its parents with an active component
    // implementing Handler, or nullptr.
    template <class Handler>
    static GameObject* HandlerObject(GameObject* start) {
        for (GameObject* o = start; o; o = o->GetParent()) {
            if (o->IsDestroyed() || !o->ActiveInHierarchy()) continue;
            for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
                Component& c = o->GetComponentAt(i);
                if (dynamic_cast<Handler*>(&c) && c.IsActiveAndEnabled()) return o;
            }
        }
        return nullptr;
    }
    // Calls fn on every active Handler component of the object; false when there is none.
    template <class Handler, class Fn>
    static bool Execute(GameObject* object, Fn&& fn) {
        if (!object || object->IsDestroyed()) return false;
        std::vector<Handler*> handlers;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& c = object->GetComponentAt(i);
            if (auto* h = dynamic_cast<Handler*>(&c); h && c.IsActiveAndEnabled()) handlers.push_back(h);
        }
        for (Handler* h : handlers) fn(*h);
        return !handlers.empty();
    }

private:
    struct PointerState {
        PointerEventData Data;
        Ref<GameObject> Hovered;
        bool Pressed = false;
    };
    void UpdateHover(PointerState& state, GameObject* hit);

    UISystem& ui_;
    std::map<int, PointerState> pointers_;
};

}  // namespace engine
