#pragma once

#include "game/import/RgbaImage.h"

#include <string>

namespace game {

// An image as the bytes of an 8-bit RGBA PNG, its image data in uncompressed deflate blocks: simple and
// enough for the small pictures the game writes (a 64 x 64 picture takes under 17 KB).
class PngEncoder {
public:
    static std::string Encode(const RgbaImage& image);
};

} // namespace game
