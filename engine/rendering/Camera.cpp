#include "engine/rendering/Camera.h"

#include "engine/objects/World.h"

namespace engine {

Camera* Camera::main() {
    return FindFirstObjectByType<Camera>();
}

} // namespace engine
