#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// What a pointer handler learns of an event. Positions are in screen pixels from the lower-left corner,
// y growing upwards; delta is the movement since the previous event of the same pointer.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
};

// The pointer roles a component can take. An event goes to the nearest component with the role on the hit
// element or its ancestors.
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

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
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
