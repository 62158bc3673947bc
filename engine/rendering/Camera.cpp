#include "engine/rendering/Camera.h"

#include "engine/math/Mathf.h"
#include "engine/objects/World.h"

namespace engine {

float Camera::HalfHeightFor(float aspect) const {
    if (aspect <= 0 || aspect >= minimumAspect) {
        return orthographicSize;
    }
    return orthographicSize * minimumAspect / aspect;
}

float Camera::FogAt(float z) const {
    if (fogDensity <= 0) {
        return 0;
    }
    const float span = fogEnd - fogStart;
    const float depth = span == 0 ? (z >= fogEnd ? 1.0f : 0.0f) : Mathf::Clamp01((z - fogStart) / span);
    return fogDensity * depth;
}

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
