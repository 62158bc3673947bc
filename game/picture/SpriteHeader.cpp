/*
 * Judges a PNG by its first 24 bytes, without decoding it. The overload for a file reads those
 * bytes and hands them to the overload for bytes, which compares the fixed start, then tests the
 * two sizes against zero and PictureRecord::MaxSide.
 */
#include "game/picture/SpriteHeader.h"

#include "game/picture/PictureRecord.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace game {

namespace {

// The signature, then the header chunk's length (13) and type.
constexpr std::array<std::uint8_t, 16> Start = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
// Then the width and the height, four bytes each.
constexpr std::size_t HeaderBytes = Start.size() + 8;

// PNG stores the highest byte first: 0, 0, 1, 0 reads as 256. Each shifted byte is widened to
// unsigned first, so a high bit cannot overflow an int.
std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

} // namespace

std::optional<std::string> SpriteHeader::FindFault(std::span<const std::uint8_t> start) {
    // The length test comes first, since the comparison and the reads below need all 24 bytes.
    if (start.size() < HeaderBytes || !std::equal(Start.begin(), Start.end(), start.begin())) {
        return "is not a PNG file";
    }
    const std::uint32_t width = BigEndian(&start[Start.size()]);
    const std::uint32_t height = BigEndian(&start[Start.size() + 4]);
    if (width == 0 || height == 0) {
        return "is not a PNG file";
    }
    if (width > PictureRecord::MaxSide || height > PictureRecord::MaxSide) {
        return "its header declares " + std::to_string(width) + " x " + std::to_string(height) +
               " texels; a sprite has at most " + std::to_string(PictureRecord::MaxSide) + " on a side";
    }
    return std::nullopt;
}

std::optional<std::string> SpriteHeader::FindFault(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot be opened";
    }
    std::array<std::uint8_t, HeaderBytes> start{};
    in.read(reinterpret_cast<char*>(start.data()), start.size());
    // A short file leaves gcount below 24 and fails the length test, instead of being judged by
    // the zeros left in the array.
    return FindFault(std::span<const std::uint8_t>(start.data(), static_cast<std::size_t>(in.gcount())));
}

} // namespace game
