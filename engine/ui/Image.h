#pragma once

#include "engine/rendering/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced };

// Fills its element's rectangle with a sprite, or with its colour when it has none. A Simple image
// stretches the whole sprite over the rectangle. A Sliced one draws its sprite in nine parts by the sprite's
// border: the corners keep their size, pixelsPerUnitMultiplier texels to one canvas unit (so they scale
// with the canvas; 0.25 draws a texel four units wide), the edges stretch along their length and the centre
// both ways; in a rectangle too small for two corners the corners shrink in proportion to fit. A sliced
// sprite without a border draws as a simple one.
class Image : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    float pixelsPerUnitMultiplier = 1;
};

} // namespace engine
