/*
 * Builds a PNG in memory from three chunks: header, image data and end. Pixels are first laid out
 * as rows, then wrapped as a zlib stream, then as a chunk, and each wrapping adds its own checksum
 * over what it holds.
 */
#include "game/import/PngEncoder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace game {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xff);
    }
}

// The CRC that PNG prescribes, worked bit by bit with no table; it starts from all ones and is
// inverted at the end.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from 0 gives all ones or zero, so the polynomial is applied
            // exactly when the bit shifted out is 1.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::uint32_t Adler32(std::string_view bytes) {
    std::uint32_t sum = 1, sumOfSums = 0;
    for (const unsigned char byte : bytes) {
        // Reducing at each step keeps both sums below 65536, so they fit the two halves of the
        // result.
        sum = (sum + byte) % 65521;
        sumOfSums = (sumOfSums + sum) % 65521;
    }
    return sumOfSums << 16 | sum;
}

} // namespace

std::string PngEncoder::Chunk(std::string_view type, std::string_view data) {
    std::string out;
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so those two are joined first.
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    AppendBigEndian(out, Crc32(typed));
    return out;
}

std::string PngEncoder::StoredZlib(std::string_view bytes) {
    constexpr std::size_t MaxBlock = 65535;
    // The two-byte zlib header: deflate with a 32 KB window, and check bits that make 0x7801 a
    // multiple of 31.
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // The body runs at least once, so empty input still gets the final block a stream needs. 70000
    // bytes make blocks of 65535 and 4465.
    do {
        const std::size_t length = std::min(MaxBlock, bytes.size() - at);
        const bool last = at + length == bytes.size();
        const auto size = static_cast<std::uint16_t>(length);
        // Bit 0 marks the final block and the next two, both 0, mean stored; the rest pads to a
        // whole byte.
        out += static_cast<char>(last ? 1 : 0);
        // The length goes low byte first, then its complement: 5 is written as 05 00 fa ff.
        out += {static_cast<char>(size & 0xff), static_cast<char>(size >> 8), static_cast<char>(~size & 0xff),
                static_cast<char>((~size >> 8) & 0xff)};
        out += bytes.substr(at, length);
        at += length;
    } while (at < bytes.size());
    AppendBigEndian(out, Adler32(bytes));
    return out;
}

std::string PngEncoder::Encode(const RgbaImage& image) {
    std::string rows;
    rows.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * static_cast<std::size_t>(image.width)));
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with its filter type, 0 for none.
        rows += '\0';
        for (int x = 0; x < image.width; ++x) {
            const engine::Color32 pixel = image.At(x, y);
            rows += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                     static_cast<char>(pixel.a)};
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height));
    // Bit depth 8, colour type 6 (RGBA), then the standard compression and filter methods and no
    // interlacing.
    header += {8, 6, 0, 0, 0};
    png += Chunk("IHDR", header);
    png += Chunk("IDAT", StoredZlib(rows));
    png += Chunk("IEND", "");
    return png;
}

} // namespace game
