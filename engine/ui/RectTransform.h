#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// How the local scales of an element and its ancestors place its laid-out rectangle on the canvas: each
// element scales itself and everything under it about its own pivot, so a popup scaled to half keeps its
// children's layout and shrinks as one. Layout (anchors, sizes) ignores scale; drawing and raycasts use it.
// Only x and y of a local scale count; rotation plays no part.
struct LayoutScaling {
    Vector2 scale{1, 1};
    Vector2 offset;

    Vector2 Apply(Vector2 point) const {
        return {point.x * scale.x + offset.x, point.y * scale.y + offset.y};
    }
    // A negative scale mirrors the rectangle's place; the result always has a positive size.
    Rect Apply(const Rect& rect) const;
    // The scaling of an element whose pivot is at pivotPoint (laid out) and whose local scale is
    // localScale, under an ancestor scaled by this.
    LayoutScaling Nested(Vector2 pivotPoint, Vector2 localScale) const;
};

class GameObject;

// Where an element sits: its laid-out rectangle and the scaling its ancestors and itself put on it. A walk
// down a canvas carries it from parent to child.
struct ElementPlace {
    Rect laidOut;
    LayoutScaling scaling;

    Rect Drawn() const { return scaling.Apply(laidOut); }
};

// Layout of an interface element inside its parent's rectangle, in canvas reference units. The anchors are
// fractions of the parent's rectangle; sizeDelta is the size beyond the anchors' span; anchoredPosition
// places the pivot relative to the anchors' reference point.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Stretches over the whole parent rectangle.
    void Fill();
    // The element's laid-out rectangle in canvas units, from the canvas's lower-left corner.
    Rect CanvasRect() const;
    // The rectangle it takes inside a parent laid out at parentRect.
    Rect RectIn(const Rect& parentRect) const;
    Vector2 PivotPoint(const Rect& laidOut) const {
        return {laidOut.x + laidOut.width * pivot.x, laidOut.y + laidOut.height * pivot.y};
    }

    // The place of an object under a parent at parentPlace: a canvas is its whole area, unscaled; an
    // element is laid out in the parent's rectangle and scaled by its local scale; an object without a
    // layout has an empty rectangle and passes the scaling on.
    static ElementPlace PlaceOf(const GameObject& object, const ElementPlace& parentPlace);

private:
    Rect ParentRect() const;
};

} // namespace engine
