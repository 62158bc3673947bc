#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace game {

// The size a PNG sprite declares in its header chunk (IHDR), which follows the signature. A decoder
// allocates for every texel the header declares before it reads one, and a file of a few megabytes can
// declare 30000 x 30000; so every reader of a sprite, the game's check of its content at start and each
// authoring command, asks this first and decodes only a sprite no larger than a picture may be,
// PictureRecord::MaxSide texels a side.
class SpriteHeader {
public:
    // Why the file that starts with these bytes is not a sprite to decode, or nothing: "is not a PNG file",
    // or "its header declares 30000 x 30000 texels; a sprite has at most 256 on a side".
    static std::optional<std::string> FindFault(std::span<const std::uint8_t> start);
    // The same for a file, reading only its header; "cannot be opened" when it cannot be.
    static std::optional<std::string> FindFault(const std::filesystem::path& file);
};

} // namespace game
