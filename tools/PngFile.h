#pragma once

#include "game/core/DataResult.h"
#include "game/picture/Texture.h"

#include <filesystem>

namespace tools {

// PNG sprites as textures. Any PNG colour type is read as 8-bit RGBA, each channel its byte ÷ 255.
class PngFile {
public:
    // Reads the texels. Refuses, before decoding, a file that is not a PNG, one whose header declares more
    // texels a side than a sprite may have (game::SpriteHeader), and one whose chunks run past its end or
    // that ends before its IEND chunk; and an indexed image with a pixel whose index is past its palette.
    static game::TextureRead Read(const std::filesystem::path& path);
    // Writes 8-bit RGBA, each channel rounded to the nearest byte, through a temporary file and a rename.
    static game::DataResult Write(const std::filesystem::path& path, const game::Texture& texture);
};

} // namespace tools
