#pragma once

#include "game/import/ImportFault.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

namespace game {

enum class ImageFormat { Png, Jpeg };

struct ImageHeaderInfo {
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
};

// What an image file declares before any of it is decoded: its format and its size. A decoder allocates
// for every pixel the header declares, and a file of a few kilobytes can declare a gigapixel, so an import
// reads this first and decodes only a file that passes it.
//
// A PNG's size is in its header chunk; an animated PNG has an acTL chunk before its first image data. A
// JPEG's size is in its start-of-frame segment, found by walking the segments from the start.
class ImageHeader {
public:
    // A phone's photo is about 12 megapixels and a few megabytes; these leave room above that, and bound
    // what a decode allocates to 64 MB.
    static constexpr std::size_t MaxFileBytes = std::size_t{16} << 20;
    static constexpr int MaxSide = 8192;
    static constexpr std::int64_t MaxPixels = std::int64_t{4096} * 4096;

    // The format and size, or the refusal: NotAnImage, Damaged (the header is cut short or says nonsense),
    // TooLarge (the bytes, a side or the pixels past the limits above) or Animated.
    static std::variant<ImageHeaderInfo, ImportFault> Read(std::span<const std::uint8_t> bytes);
};

} // namespace game
