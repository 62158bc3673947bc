/*
 * Tests a sprite's header, then decodes the file in full and frees the surface at once, since only
 * success or the reason is wanted.
 */
#include "app/SpriteDecoding.h"

#include "game/picture/SpriteHeader.h"

#include <SDL_image.h>

namespace app {

game::DataResult DecodeSprite(const std::filesystem::path& file) {
    if (const std::optional<std::string> fault = game::SpriteHeader::FindFault(file)) {
        return game::DataResult::Failure(*fault);
    }
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image) {
        return game::DataResult::Failure(IMG_GetError());
    }
    SDL_FreeSurface(image);
    return {};
}

} // namespace app
