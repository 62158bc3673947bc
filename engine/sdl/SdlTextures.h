#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures loaded through SDL_image, once per file. A file that cannot be loaded is logged once and
// reads as none from then on.
class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer) : renderer(renderer) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // None for an empty path.
    SDL_Texture* Get(const std::filesystem::path& file);

private:
    SDL_Renderer* renderer;
    std::unordered_map<std::string, SDL_Texture*> loaded;
};

} // namespace engine
