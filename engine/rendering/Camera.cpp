#include "engine/rendering/Camera.h"

#include "engine/objects/World.h"

namespace engine {

float Camera::HalfHeightFor(float aspect) const {
    if (aspect <= 0 || aspect >= minimumAspect) {
        return orthographicSize;
    }
    return orthographicSize * minimumAspect / aspect;
}

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
