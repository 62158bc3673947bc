#include "engine/ui/RectTransform.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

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
    const Rect parentRect = ParentRect();
    const float spanX = parentRect.width * (anchorMax.x - anchorMin.x);
    const float spanY = parentRect.height * (anchorMax.y - anchorMin.y);
    const float width = spanX + sizeDelta.x;
    const float height = spanY + sizeDelta.y;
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
