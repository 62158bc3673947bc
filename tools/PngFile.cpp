/*
 * Read loads the whole file into memory and puts its bytes through the header and chunk checks
 * before SDL_image decodes them; the decoded surface is checked for bad palette indices, converted
 * to RGBA and copied into a texture. Write goes the other way, filling a surface and saving it
 * under a temporary name before it takes the target's place. Both flip rows through SurfaceRow, so
 * a texture written and read back stays the same way up.
 */
#include "tools/PngFile.h"

#include "game/picture/SpriteHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tools {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Clamped first, as a channel outside 0 to 1 would not fit the byte; 0.5 gives 127.5, which rounds
// to 128. A channel that Read made from byte n comes back as n.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// PNG rows run from the top; texture rows from the bottom.
int SurfaceRow(int textureRow, int height) {
    return height - 1 - textureRow;
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    // Widened before the shift, since a byte of 128 or more moved up 24 bits does not fit an int.
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// The file's bytes; or why there are none.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    // Stream buffer iterators take the raw bytes, whitespace included, and the extra parentheses
    // keep this from declaring a function. An empty file gives an empty vector, not an error.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// SDL_image ignores a short read, so libpng given a chunk that runs past the end of the file goes on
// reading stale bytes, for ever when they repeat the chunk. Every chunk up to IEND must lie in the file.
std::optional<std::string> FindChunkFault(const std::vector<std::uint8_t>& bytes) {
    constexpr std::size_t signatureSize = 8;
    // The 4-byte length, 4-byte type and 4-byte checksum around a chunk's data; the length field
    // counts the data alone.
    constexpr std::size_t chunkFrame = 12;
    // The bytes must hold at least the signature, or the subtraction below would wrap; Read
    // therefore runs the header check first.
    for (std::size_t at = signatureSize;;) {
        if (bytes.size() - at < chunkFrame) {
            return "ends before its IEND chunk";
        }
        const std::uint32_t length = BigEndian(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        // Compared with what is left instead of added to the position, so a huge length cannot
        // overflow. In a file of 33 bytes a first chunk of 13 just fits, as 33 - 8 - 12 = 13; the
        // position becomes 33 and the next round finds no IEND.
        if (length > bytes.size() - at - chunkFrame) {
            return "is cut short: its chunk at byte " + std::to_string(at) + " claims " +
                   std::to_string(length) + " bytes, past the end of the file";
        }
        if (type == "IEND") {
            return std::nullopt;
        }
        at += chunkFrame + length;
    }
}

// SDL_image keeps an indexed image's indices as the file has them and its palette as long as the file's;
// an index past the palette would convert to a clear texel.
std::optional<std::string> FindIndexFault(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_INDEX8 || SDL_LockSurface(&surface) != 0) {
        return std::nullopt;
    }
    const int entries = surface.format->palette->ncolors;
    std::optional<std::string> fault;
    for (int y = 0; y < surface.h && !fault; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w && !fault; ++x) {
            // A palette of 4 entries allows indices 0 to 3, so 4 is the first one refused.
            if (row[x] >= entries) {
                fault = "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") from the top left holds palette index " + std::to_string(row[x]) + ", past the " +
                        std::to_string(entries) + " entries of its palette";
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return fault;
}

} // namespace

game::TextureRead PngFile::Read(const std::filesystem::path& path) {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(path, error);
    if (!bytes) {
        return game::TextureRead::Failure(error);
    }
    if (const std::optional<std::string> fault = game::SpriteHeader::FindFault(*bytes)) {
        return game::TextureRead::Failure(*fault);
    }
    if (const std::optional<std::string> fault = FindChunkFault(*bytes)) {
        return game::TextureRead::Failure(*fault);
    }
    // The stream reads the vector in place, so the bytes have to outlive the load; the 1 makes
    // SDL_image close the stream, on failure too.
    Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    if (!loaded) {
        return game::TextureRead::Failure(IMG_GetError());
    }
    // Has to come before the conversion, which replaces the indices with colours.
    if (std::optional<std::string> fault = FindIndexFault(*loaded)) {
        return game::TextureRead::Failure(*fault);
    }
    // RGBA32 puts R, G, B, A in that order in memory on either endianness, which the texel offsets
    // below rely on.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        return game::TextureRead::Failure(SDL_GetError());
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
    return game::TextureRead::Success(std::move(texture));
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

    // For apple.png this is apple.png.tmp in the same folder, so the rename need not cross file
    // systems and the target keeps its old content until the new file is written.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) {
        // A failed removal is ignored, so that the error reported is the one from saving.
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
