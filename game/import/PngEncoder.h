#pragma once

#include "game/import/RgbaImage.h"

#include <string>
#include <string_view>

namespace game {

// An image as the bytes of an 8-bit RGBA PNG, its image data in uncompressed deflate blocks: simple and
// enough for the small pictures the game writes (a 64 x 64 picture takes under 17 KB).
class PngEncoder {
public:
    static std::string Encode(const RgbaImage& image);
    // A chunk with its length and its CRC.
    static std::string Chunk(std::string_view type, std::string_view data);
    // The bytes as a zlib stream of stored (uncompressed) deflate blocks.
    static std::string StoredZlib(std::string_view bytes);
};

} // namespace game
