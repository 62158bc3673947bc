#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// Root of an interface. Laid out in reference units (portrait 1080 × 1920) scaled to the screen by the side
// that fits, so the whole reference area is always visible; the other side gets the extra room.
class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    // Canvases draw and take pointer events in this order, lowest first.
    int sortingOrder = 0;

    float scaleFactor() const;
    Rect CanvasRect() const;
    Vector2 ScreenToCanvas(Vector2 screenPixels) const;

    // The canvas on the object or its nearest ancestor with one, or none.
    static const Canvas* Above(const GameObject& object);
    // Where a finger touches the middle of an element: its laid-out centre in screen pixels from the
    // lower-left corner, y up. The origin for an element outside any canvas.
    static Vector2 ScreenCentreOf(const GameObject& element);
};

} // namespace engine
