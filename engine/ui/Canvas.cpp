#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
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

} // namespace engine
