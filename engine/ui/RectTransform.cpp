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
    Rect parentRect;
    const Transform* parent = transform()->parent();
    const RectTransform* parentLayout =
        parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (parentLayout) {
        parentRect = parentLayout->CanvasRect();
    } else if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) {
        return canvas->CanvasRect();
    }
    float left = parentRect.x + parentRect.width * anchorMin.x;
    float bottom = parentRect.y + parentRect.height * anchorMin.y;
    float width = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float height = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    float pivotX = left + parentRect.width * (anchorMax.x - anchorMin.x) * pivot.x + anchoredPosition.x;
    float pivotY = bottom + parentRect.height * (anchorMax.y - anchorMin.y) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

} // namespace engine
