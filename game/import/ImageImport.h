#pragma once

#include "game/import/ImageDecoder.h"
#include "game/import/ImportFault.h"
#include "game/import/RgbaImage.h"

#include <cstdint>
#include <span>
#include <variant>

namespace game {

// An image file's bytes to its pixels, safely: the header is read first (ImageHeader), and only a PNG or
// JPEG of a size an import takes, not animated, is handed to the decoder.
class ImageImport {
public:
    // The pixels, or the refusal; a decoder that fails, or gives another size than the header declared,
    // makes the image Damaged.
    static std::variant<RgbaImage, ImportFault> Decode(std::span<const std::uint8_t> bytes,
                                                       const ImageDecoder& decoder);
};

} // namespace game
