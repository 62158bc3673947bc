#pragma once

#include "game/import/ImageDecoder.h"

namespace app {

// The player's images decoded with SDL_image from memory (PNG and JPEG), converted to 8-bit RGBA. The
// import reads the header first (game::ImageImport), so this decodes only what it passed.
class SdlImageDecoder {
public:
    static std::variant<game::RgbaImage, std::string> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace app
