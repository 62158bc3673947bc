#include "engine/rendering/Camera.h"

#include "engine/loop/Engine.h"

namespace engine {

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
