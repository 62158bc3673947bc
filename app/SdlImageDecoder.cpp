/*
 * Decodes an image held in memory into a game::RgbaImage, or returns the library's error text; the
 * surfaces free themselves on every return path.
 */
#include "app/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace app {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

std::variant<game::RgbaImage, std::string> SdlImageDecoder::Decode(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        return std::string(SDL_GetError());
    }
    // The 1 makes SDL_image close the stream, even when decoding fails.
    const Surface decoded(IMG_Load_RW(stream, 1));
    if (!decoded) {
        return std::string(IMG_GetError());
    }
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, which the copy below relies
    // on.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return std::string(SDL_GetError());
    }
    game::RgbaImage image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are pitch bytes apart, which can exceed 4 * w.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* pixel = row + 4 * x;
            image.At(x, y) = {pixel[0], pixel[1], pixel[2], pixel[3]};
        }
    }
    return image;
}

} // namespace app
