#include "tools/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace tools {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// PNG rows run from the top; texture rows from the bottom.
int SurfaceRow(int textureRow, int height) {
    return height - 1 - textureRow;
}

} // namespace

game::TextureRead PngFile::Read(const std::filesystem::path& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        return {std::nullopt, IMG_GetError()};
    }
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        return {std::nullopt, SDL_GetError()};
    }
    game::Texture texture(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + SurfaceRow(y, rgba->h) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* texel = row + 4 * x;
            texture.SetTexel(x, y,
                             {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f});
        }
    }
    SDL_UnlockSurface(rgba.get());
    return {std::move(texture), {}};
}

game::DataResult PngFile::Write(const std::filesystem::path& path, const game::Texture& texture) {
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_LockSurface(surface.get()) != 0) {
        return game::DataResult::Failure(path.string() + ": " + SDL_GetError());
    }
    for (int y = 0; y < texture.height(); ++y) {
        auto* row =
            static_cast<std::uint8_t*>(surface->pixels) + SurfaceRow(y, texture.height()) * surface->pitch;
        for (int x = 0; x < texture.width(); ++x) {
            const engine::Color color = texture.Texel(x, y);
            std::uint8_t* texel = row + 4 * x;
            texel[0] = ToByte(color.r);
            texel[1] = ToByte(color.g);
            texel[2] = ToByte(color.b);
            texel[3] = ToByte(color.a);
        }
    }
    SDL_UnlockSurface(surface.get());

    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return game::DataResult::Failure(path.string() + ": cannot write it: " + IMG_GetError());
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return game::DataResult::Failure(path.string() + ": cannot replace it: " + renameError.message());
    }
    return {};
}

} // namespace tools
