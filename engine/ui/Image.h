#pragma once

#include "engine/rendering/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Fills its element's rectangle with a sprite, or with its colour when it has none.
class Image : public Graphic {
public:
    SpriteRef sprite;
};

} // namespace engine
