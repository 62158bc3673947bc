#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

// An orthographic camera looking along its object's +z. orthographicSize is half the view height in world
// units.
class Camera final : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    // The first camera on an active object in the loaded scenes, or none.
    static Camera* main();
};

} // namespace engine
