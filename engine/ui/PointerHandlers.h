#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// What a pointer handler learns of an event. Positions are in screen pixels from the lower-left corner,
// y growing upwards; delta is the movement since the previous event of the same pointer (for the first
// drag, since the press); pressPosition is where the pointer went down.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
};

// The pointer roles a component can take. An event goes to the nearest live component with the role on
// the hit element or its ancestors (engine/ui/EventSystem.h says which event goes where).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A drag handler that also learns of every press under it that may become its drag, at the press, even
// when the press itself goes to a button inside it: a scroll stops gliding under a finger.
class IPotentialDragHandler {
public:
    virtual ~IPotentialDragHandler() = default;
    virtual void OnPotentialDrag(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
    // Whether a press must pass EventSystem::DragThreshold before its drag begins, so that a scroll never
    // clicks. A surface with nothing to click turns from the first pixel instead.
    virtual bool usesDragThreshold() const { return true; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

} // namespace engine
