/*
 * Loads image files into textures on first request and keeps them by path until the object is
 * destroyed, which must happen before its renderer goes.
 */
#include "engine/sdl/SdlTextures.h"

#include "engine/runtime/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SdlTextures::~SdlTextures() {
    for (auto& [file, texture] : loaded) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
}

SDL_Texture* SdlTextures::Get(const std::filesystem::path& file) {
    if (file.empty()) {
        return nullptr;
    }
    if (auto found = loaded.find(file.native()); found != loaded.end()) {
        return found->second;
    }
    SDL_Texture* texture = IMG_LoadTexture(renderer, file.c_str());
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        Log::Error("Cannot load texture " + file.string() + ": " + IMG_GetError());
    }
    // Null is stored as well, so a failed file is not retried; two spellings of one path are
    // separate entries.
    loaded.emplace(file.native(), texture);
    return texture;
}

} // namespace engine
