/*
 * Builds PNG files by joining the signature and chunks as strings, with chunk framing and zlib
 * wrapping left to game::PngEncoder. The two whole-file builders declare any size while carrying
 * little or no pixel data.
 */
#include "tests/support/PngBytes.h"

#include "game/import/PngEncoder.h"

#include <algorithm>

namespace testing_support {

namespace {

// Most significant byte first, as PNG stores integers: 258 gives the bytes 0, 0, 1, 2.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

} // namespace

std::string PngSignature() {
    return "\x89PNG\r\n\x1a\n";
}

std::string PngChunk(const std::string& type, const std::string& data) {
    return game::PngEncoder::Chunk(type, data);
}

std::string PngHeader(std::uint32_t width, std::uint32_t height, char bitDepth, char colourType) {
    return PngChunk("IHDR",
                    BigEndian(width) + BigEndian(height) + std::string{bitDepth, colourType, 0, 0, 0});
}

std::string StoredZlib(const std::string& bytes) {
    return game::PngEncoder::StoredZlib(bytes);
}

std::string HeaderOnlyPng(std::uint32_t width, std::uint32_t height) {
    return PngSignature() + PngHeader(width, height, 8, 6) + PngChunk("IEND", "");
}

std::string DeclaredSizePng(std::uint32_t width, std::uint32_t height) {
    // One filter byte plus four bytes per texel, capped at 64 texels: width 10 gives 41 bytes,
    // width 5000 gives 257.
    const std::string row(1 + 4 * std::min<std::size_t>(width, 64), '\0');
    return PngSignature() + PngHeader(width, height, 8, 6) + PngChunk("IDAT", StoredZlib(row)) +
           PngChunk("IEND", "");
}

} // namespace testing_support
