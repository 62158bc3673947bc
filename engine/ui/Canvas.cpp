/*
 * Converts between screen pixels and canvas reference units with a single scale factor: dividing
 * by it gives units, multiplying gives pixels. The factor is computed from the current screen size
 * at each call, so a resize needs no notification.
 */
#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
    // The smaller ratio wins. A 720 × 1600 screen gives min(0.667, 0.833) = 0.667, and CanvasRect
    // is then 1080 × 2400 units, with the extra room in height.
    return Mathf::Min(static_cast<float>(Screen::width()) / referenceResolution.x,
                      static_cast<float>(Screen::height()) / referenceResolution.y);
}

Rect Canvas::CanvasRect() const {
    float scale = scaleFactor();
    return {0, 0, static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPixels) const {
    return screenPixels / scaleFactor();
}

const Canvas* Canvas::Above(const GameObject& object) {
    for (const Transform* walk = object.transform(); walk; walk = walk->parent()) {
        if (const Canvas* canvas = walk->gameObject()->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

Vector2 Canvas::ScreenCentreOf(const GameObject& element) {
    const Canvas* canvas = Above(element);
    const auto* layout = element.GetComponent<RectTransform>();
    if (!canvas || !layout) {
        return {};
    }
    return layout->CanvasRect().center() * canvas->scaleFactor();
}

} // namespace engine
