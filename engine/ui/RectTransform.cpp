/*
 * Works out where interface elements sit, keeping layout apart from scale. PlaceOf goes downwards,
 * combining a parent's place with the object's own layout and scale; CanvasRect goes upwards,
 * asking each parent for its rectangle until a canvas or a parent without layout ends the climb.
 * Both rely on RectIn for the anchor arithmetic.
 */
#include "engine/ui/RectTransform.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect LayoutScaling::Apply(const Rect& rect) const {
    // Opposite corners may swap under a negative scale, hence the minimum and absolute difference:
    // x 10, width 20 at scale -1 and offset 0 maps to -10 and -30, giving x -30, width 20.
    const Vector2 a = Apply(Vector2{rect.x, rect.y});
    const Vector2 b = Apply(Vector2{rect.xMax(), rect.yMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// This after (pivot + (point - pivot) × localScale).
LayoutScaling LayoutScaling::Nested(Vector2 pivotPoint, Vector2 localScale) const {
    // Expanding the formula leaves a constant pivot × (1 - localScale), which keeps the pivot
    // fixed: with pivot 50, local scale 0.5 and an unscaled parent the offset is 25, so 50 stays
    // at 50 and 100 goes to 75.
    return {{scale.x * localScale.x, scale.y * localScale.y},
            {scale.x * pivotPoint.x * (1 - localScale.x) + offset.x,
             scale.y * pivotPoint.y * (1 - localScale.y) + offset.y}};
}

ElementPlace RectTransform::PlaceOf(const GameObject& object, const ElementPlace& parentPlace) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return {canvas->CanvasRect(), {}};
    }
    const RectTransform* layout = object.GetComponent<RectTransform>();
    if (!layout) {
        return {{}, parentPlace.scaling};
    }
    const Rect laidOut = layout->RectIn(parentPlace.laidOut);
    const Vector3 scale = object.transform()->localScale();
    return {laidOut, parentPlace.scaling.Nested(layout->PivotPoint(laidOut), {scale.x, scale.y})};
}

void RectTransform::Fill() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Rect RectTransform::CanvasRect() const {
    if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
        return canvas->CanvasRect();
    }
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const float spanX = parentRect.width * (anchorMax.x - anchorMin.x);
    const float spanY = parentRect.height * (anchorMax.y - anchorMin.y);
    const float width = spanX + sizeDelta.x;
    const float height = spanY + sizeDelta.y;
    // The pivot is placed first and the rectangle hung around it. In a parent 200 wide at x 0,
    // anchors 0 to 1, pivot 0.5 and sizeDelta -20 give width 180, pivot 100 and left edge 10.
    const float pivotX = parentRect.x + parentRect.width * anchorMin.x + spanX * pivot.x + anchoredPosition.x;
    const float pivotY =
        parentRect.y + parentRect.height * anchorMin.y + spanY * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

// The parent's laid-out rectangle; a canvas without a layout of its own counts as its whole area.
Rect RectTransform::ParentRect() const {
    const Transform* parent = transform()->parent();
    if (!parent) {
        return {};
    }
    if (const auto* layout = parent->gameObject()->GetComponent<RectTransform>()) {
        return layout->CanvasRect();
    }
    if (const auto* canvas = parent->gameObject()->GetComponent<Canvas>()) {
        return canvas->CanvasRect();
    }
    return {};
}

} // namespace engine
