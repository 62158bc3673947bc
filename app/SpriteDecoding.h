#pragma once

#include "game/core/DataResult.h"

#include <filesystem>

namespace app {

// Whether the file decodes as an image with SDL_image, as the backend will load it: success, or the
// reason. A file whose header is no sprite's (game::SpriteHeader: not a PNG, or larger than a picture may
// be) is refused before it is decoded. The game's check of its shipped sprites at start
// (game::SpriteCheck).
game::DataResult DecodeSprite(const std::filesystem::path& file);

} // namespace app
