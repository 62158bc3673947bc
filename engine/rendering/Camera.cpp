#include "engine/rendering/Camera.h"

#include "engine/runtime/Engine.h"

namespace engine {

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
