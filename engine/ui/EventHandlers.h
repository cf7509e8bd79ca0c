#pragma once
// What a component implements to receive pointer events. The event system sends an
// event to the first object, from the one under the pointer up through its parents,
// that has an active component implementing the handler, and then to every such
// component of that object.

#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;

struct PointerEventData {
    // Screen pixels, Y up.
    Vector2 Position;
    Vector2 PressPosition;
    // Movement since the previous event of this pointer.
    Vector2 Delta;
    // Wheel steps for scroll events (Y positive: content moves down, as when reading up).
    Vector2 ScrollDelta;
    int PointerId = 0;
    // The object the press went to, and the object being dragged.
    Ref<GameObject> PointerPress;
    Ref<GameObject> PointerDrag;
    bool Dragging = false;
    // Whether releasing over the pressed object still counts as a click.
    bool EligibleForClick = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    // Called when the pointer went down over the object.
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    // Called when the pointer that went down over the object came up.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    // Called when the pointer came up over the object it went down on.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    // Called when the pointer came over the object.
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    // Called when the pointer left the object.
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    // Called when a press that may become a drag of the object began.
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    // Called when a drag of the object began.
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // Called when the pointer moved during a drag of the object.
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    // Called when the drag of the object ended.
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    // Called when the wheel turned over the object.
    virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
