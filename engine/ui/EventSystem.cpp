/*
 * Turns each raw pointer event into handler calls on the object under the pointer or its nearest
 * parent that handles it. Route keeps one PointerState per pointer id, so what a press stores (its
 * target, drag object and position) is still there for the moves and the release that follow.
 * UpdateHover compares the old and new parent chains to send exits and enters.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

void EventSystem::Process(const Input& input) {
    for (const PointerInput& event : input.PointerEvents()) Route(event);
}

GameObject* EventSystem::ObjectUnder(Vector2 screenPoint) {
    Graphic* graphic = ui_.Raycast(screenPoint);
    return graphic ? &graphic->GetGameObject() : nullptr;
}

// Exits run from the innermost object outwards and enters from the outermost inwards, and shared
// parents hear nothing. Moving from button A to its sibling B inside a panel exits A and enters B,
// while the panel stays entered.
void EventSystem::UpdateHover(PointerState& state, GameObject* hit) {
    GameObject* previous = state.Hovered.Get();
    if (previous == hit) return;
    // Exit the objects no longer under the pointer, enter the new ones (below the common ancestor).
    std::vector<GameObject*> oldChain, newChain;
    for (GameObject* o = previous; o; o = o->GetParent()) oldChain.push_back(o);
    for (GameObject* o = hit; o; o = o->GetParent()) newChain.push_back(o);
    auto contains = [](const std::vector<GameObject*>& chain, GameObject* o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    for (GameObject* o : oldChain) {
        if (!contains(newChain, o)) Execute<IPointerExitHandler>(o, [&](auto& h) { h.OnPointerExit(state.Data); });
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (!contains(oldChain, *it)) Execute<IPointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(state.Data); });
    }
    state.Hovered = hit;
}

void EventSystem::Route(const PointerInput& event) {
    // The entry is made on a pointer's first event and stays. References into a std::map survive
    // insertions, so state holds even if a handler routes an event of another pointer.
    PointerState& state = pointers_[event.PointerId];
    PointerEventData& data = state.Data;
    // Events come with Y down, while hit-testing and handler data use Y up: with a screen 1080
    // high, an event at Y 100 becomes 980.
    Vector2 position{event.Position.X, static_cast<float>(ui_.GetScreen().Height) - event.Position.Y};
    data.Delta = position - data.Position;
    data.Position = position;
    data.PointerId = event.PointerId;
    GameObject* hit = ObjectUnder(position);

    switch (event.Action) {
        case PointerAction::Wheel: {
            data.ScrollDelta = event.Scroll;
            GameObject* target = HandlerObject<IScrollHandler>(hit);
            Execute<IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
            data.ScrollDelta = {};
            return;
        }
        case PointerAction::Down: {
            UpdateHover(state, hit);
            state.Pressed = true;
            data.Delta = {};
            data.PressPosition = position;
            data.Dragging = false;
            data.EligibleForClick = true;
            GameObject* press = HandlerObject<IPointerDownHandler>(hit);
            if (press) {
                Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data); });
            } else {
                // Without a press handler the click handler's object takes the press, so that the
                // release can still find it and click.
                press = HandlerObject<IPointerClickHandler>(hit);
            }
            data.PointerPress = press;
            GameObject* drag = HandlerObject<IDragHandler>(hit);
            data.PointerDrag = drag;
            Execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(data); });
            return;
        }
        case PointerAction::Move: {
            UpdateHover(state, hit);
            if (!state.Pressed) return;
            GameObject* drag = data.PointerDrag.Get();
            if (!drag) return;
            if (!data.Dragging) {
                Vector2 moved = position - data.PressPosition;
                // Squares are compared to avoid a root. With the default threshold of 10, a move
                // of (6, 7) gives 85 and waits, while (6, 8) gives 100 and starts the drag.
                if (moved.X * moved.X + moved.Y * moved.Y < DragThreshold * DragThreshold) return;
                data.Dragging = true;
                Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data); });
                GameObject* press = data.PointerPress.Get();
                // A drag object other than the pressed one takes over: the pressed one gets its
                // release now, and clearing PointerPress keeps Up from sending a second.
                if (press && press != drag) {
                    Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
                    data.PointerPress = nullptr;
                    data.EligibleForClick = false;
                }
            }
            if (GameObject* still = data.PointerDrag.Get())
                Execute<IDragHandler>(still, [&](auto& h) { h.OnDrag(data); });
            return;
        }
        case PointerAction::Up: {
            state.Pressed = false;
            GameObject* press = data.PointerPress.Get();
            if (press) {
                Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
                GameObject* clickUnder = HandlerObject<IPointerClickHandler>(hit);
                if (data.EligibleForClick && clickUnder == press)
                    Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data); });
            }
            // A press that never passed the threshold had no OnBeginDrag, so it gets no OnEndDrag
            // either.
            if (GameObject* drag = data.PointerDrag.Get(); drag && data.Dragging)
                Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(data); });
            data.PointerPress = nullptr;
            data.PointerDrag = nullptr;
            data.Dragging = false;
            data.EligibleForClick = false;
            // A touch that ends leaves nothing hovered.
            UpdateHover(state, event.PointerId == 0 ? hit : nullptr);
            return;
        }
    }
}

}  // namespace engine
