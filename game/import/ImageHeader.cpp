/*
 * Reads format and size straight from a file's leading bytes, so that nothing is decoded to find
 * them. The byte count is checked first, then the signature picks the PNG or the JPEG walk. Both
 * walks hand the declared size to one shared check, so the two formats have the same limits. The
 * byte readers check no bounds themselves: the walks test the remaining length before they call
 * them.
 */
#include "game/import/ImageHeader.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

using Bytes = std::span<const std::uint8_t>;
using Result = std::variant<ImageHeaderInfo, ImportFault>;

// The high first byte and the mixed line endings are part of the PNG signature, so a file mangled
// by a text-mode transfer no longer matches.
constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Needs four bytes from at. The widening comes before the shift because a byte promotes to int,
// where a value of 0x80 or more shifted by 24 would not fit.
std::uint32_t BigEndian32(Bytes bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

int BigEndian16(Bytes bytes, std::size_t at) {
    return bytes[at] << 8 | bytes[at + 1];
}

// The array of five is four letters and the terminator, which is left out of the comparison. Needs
// four bytes from at.
bool HasType(Bytes bytes, std::size_t at, const char (&type)[5]) {
    return std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

ImportFault Damaged(const std::string& why) {
    return {ImportRefusal::Damaged, why};
}

// Takes 64-bit sides because a PNG field can hold values past the range of int; they are narrowed
// after the limits have passed.
Result Sized(ImageFormat format, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) {
        return Damaged("its header declares a size of " + std::to_string(width) + " x " +
                       std::to_string(height));
    }
    // The sides are tested before the product, which therefore stays at or below 8192 x 8192. 8192
    // x 2048 is exactly MaxPixels and passes; 8192 x 2049 does not.
    if (width > ImageHeader::MaxSide || height > ImageHeader::MaxSide ||
        width * height > ImageHeader::MaxPixels) {
        return ImportFault{ImportRefusal::TooLarge,
                           "its header declares " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels; an imported image has at most " +
                               std::to_string(ImageHeader::MaxSide) + " a side and " +
                               std::to_string(ImageHeader::MaxPixels) + " in all"};
    }
    return ImageHeaderInfo{format, static_cast<int>(width), static_cast<int>(height)};
}

// The chunks after the header up to the first image data: an animation control chunk among them makes the
// file an animated PNG, which an import refuses rather than keeping its first frame.
Result ReadPng(Bytes bytes) {
    // The signature, the chunk's length and type, its 13 bytes of data and its CRC: 33 bytes,
    // where the next chunk starts.
    constexpr std::size_t HeaderEnd = 8 + 8 + 13 + 4;
    if (bytes.size() < HeaderEnd) {
        return Damaged("it ends inside its PNG header");
    }
    if (BigEndian32(bytes, 8) != 13 || !HasType(bytes, 12, "IHDR")) {
        return Damaged("its first chunk is not a PNG header");
    }
    const Result sized = Sized(ImageFormat::Png, BigEndian32(bytes, 16), BigEndian32(bytes, 20));
    if (std::holds_alternative<ImportFault>(sized)) {
        return sized;
    }
    // The condition keeps the length and type of the chunk at hand within the bytes.
    for (std::size_t at = HeaderEnd; at + 8 <= bytes.size();) {
        if (HasType(bytes, at + 4, "acTL")) {
            return ImportFault{ImportRefusal::Animated, "it is an animated PNG"};
        }
        // The animation control chunk has to come before the image data, so the walk can stop
        // here.
        if (HasType(bytes, at + 4, "IDAT")) {
            return sized;
        }
        // A chunk is its data plus 12 bytes of length, type and CRC, so even an empty one moves
        // the walk on and the loop ends.
        at += 12 + std::size_t{BigEndian32(bytes, at)};
    }
    return Damaged("it ends before its image data");
}

// The three markers left out of the range are Huffman tables (c4), a reserved code (c8) and
// arithmetic coding tables (cc); they carry no frame size.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments after the start-of-image marker to the first start of frame, which holds the height
// and then the width.
Result ReadJpeg(Bytes bytes) {
    std::size_t at = 2;
    while (true) {
        // A marker may be preceded by any number of 0xff fill bytes.
        while (at < bytes.size() && bytes[at] == 0xff) {
            ++at;
        }
        if (at >= bytes.size()) {
            return Damaged("it ends before its JPEG frame header");
        }
        const std::uint8_t marker = bytes[at++];
        // Restart markers and 0x01 stand alone, with no length after them to skip by.
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) {
            return Damaged("its JPEG scan comes before any frame header");
        }
        if (at + 2 > bytes.size()) {
            return Damaged("it ends inside a JPEG segment");
        }
        // The length counts its own two bytes, hence the minimum of 2; a length of 0 would leave
        // the walk in place.
        const int length = BigEndian16(bytes, at);
        if (length < 2) {
            return Damaged("a JPEG segment declares a length of " + std::to_string(length));
        }
        if (IsStartOfFrame(marker)) {
            if (at + 7 > bytes.size()) {
                return Damaged("it ends inside its JPEG frame header");
            }
            // After the length (2 bytes) and the sample precision (1) come the height at 3 and the
            // width at 5, so the two are swapped here into Sized's order.
            return Sized(ImageFormat::Jpeg, BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3));
        }
        at += static_cast<std::size_t>(length);
    }
}

} // namespace

std::variant<ImageHeaderInfo, ImportFault> ImageHeader::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MaxFileBytes) {
        return ImportFault{ImportRefusal::TooLarge, "it is " + std::to_string(bytes.size()) +
                                                        " bytes long; an imported image has at most " +
                                                        std::to_string(MaxFileBytes)};
    }
    if (bytes.size() >= PngSignature.size() &&
        std::equal(PngSignature.begin(), PngSignature.end(), bytes.begin())) {
        return ReadPng(bytes);
    }
    // The third byte is the 0xff that opens the marker after start-of-image.
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
        return ReadJpeg(bytes);
    }
    return ImportFault{ImportRefusal::NotAnImage, "it is neither a PNG nor a JPEG image"};
}

} // namespace game
