#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"
#include "engine/rendering/Sprite.h"

namespace engine {

// Draws a sprite (a plain white unit square when none is set) at its object's transform, tinted by color.
class SpriteRenderer final : public Component {
public:
    SpriteRef sprite;
    Color color = Color::white();
    bool enabled = true;
};

} // namespace engine
