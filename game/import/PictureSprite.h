#pragma once

#include "engine/rendering/Sprite.h"
#include "game/import/RgbaImage.h"
#include "game/picture/Palette.h"

#include <filesystem>
#include <string>

namespace game {

// A picture record drawn as the sprite a gallery cell and the import's preview show: an RGBA PNG of one
// texel a cell, empty cells clear. The backend loads sprites from files, so the PNG is a file, made again
// from the stored record whenever it is needed; the record, not the file, is what is kept.
class PictureSprite {
public:
    // The picture as an image, one pixel a cell, top row first.
    static RgbaImage Image(const Palette& record);
    // Writes the PNG to file (never through a link there) and returns its sprite, or none with error set.
    static engine::SpriteRef Write(const Palette& record, const std::filesystem::path& file,
                                   std::string& error);
};

} // namespace game
