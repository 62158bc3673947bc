#include "engine/rendering/Camera.h"

#include "engine/objects/World.h"

namespace engine {

namespace {

bool Landscape(float aspect, float minimumAspect) {
    return aspect > 1 && minimumAspect > 0;
}

} // namespace

float Camera::HalfHeightFor(float aspect) const {
    if (aspect <= 0 || minimumAspect <= 0) {
        return orthographicSize;
    }
    if (aspect < minimumAspect) {
        return orthographicSize * minimumAspect / aspect;
    }
    if (!Landscape(aspect, minimumAspect)) {
        return orthographicSize;
    }
    // The area on its side keeps the view's width up to where the square, with a portrait view's strip
    // under it, fills the height: a portrait view's square reaches down to (1 − minimumAspect) ÷ 2 of its
    // height above its foot.
    const float squareHalf = orthographicSize * minimumAspect;
    return Mathf::Max(squareHalf * 2 / (1 + minimumAspect), orthographicSize / aspect);
}

// The square's foot stays as high above the view's foot as on a portrait view: its middle at least
// halfHeight × (1 − minimumAspect) above the view's foot plus its half side.
float Camera::SquareRaiseFor(float aspect) const {
    if (!Landscape(aspect, minimumAspect)) {
        return 0;
    }
    return Mathf::Max(0, orthographicSize * minimumAspect - minimumAspect * HalfHeightFor(aspect));
}

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
