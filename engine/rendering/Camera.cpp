#include "engine/rendering/Camera.h"

#include "engine/objects/World.h"

namespace engine {

float Camera::HalfHeightFor(float aspect) const {
    if (aspect <= 0 || minimumAspect <= 0) {
        return orthographicSize;
    }
    if (aspect < minimumAspect) {
        return orthographicSize * minimumAspect / aspect;
    }
    if (aspect <= 1) {
        return orthographicSize;
    }
    // The framed area on its side: orthographicSize is now its half width and its short side the height.
    return Mathf::Max(orthographicSize * minimumAspect, orthographicSize / aspect);
}

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
