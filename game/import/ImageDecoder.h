#pragma once

#include "game/import/RgbaImage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

namespace game {

// Decodes the bytes of a PNG or JPEG file to RGBA pixels, or says why it cannot. The game has no image
// decoder of its own, so the app gives it one.
using ImageDecoder = std::function<std::variant<RgbaImage, std::string>(std::span<const std::uint8_t> bytes)>;

} // namespace game
