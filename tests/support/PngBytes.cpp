#include "tests/support/PngBytes.h"

#include <algorithm>

namespace testing_support {

namespace {

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t sum = 1, sumOfSums = 0;
    for (const unsigned char byte : bytes) {
        sum = (sum + byte) % 65521;
        sumOfSums = (sumOfSums + sum) % 65521;
    }
    return sumOfSums << 16 | sum;
}

} // namespace

std::string PngSignature() {
    return "\x89PNG\r\n\x1a\n";
}

std::string PngChunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data + BigEndian(Crc32(type + data));
}

std::string PngHeader(std::uint32_t width, std::uint32_t height, char bitDepth, char colourType) {
    return PngChunk("IHDR",
                    BigEndian(width) + BigEndian(height) + std::string{bitDepth, colourType, 0, 0, 0});
}

std::string StoredZlib(const std::string& bytes) {
    const auto length = static_cast<std::uint16_t>(bytes.size());
    const std::string stored = {1, static_cast<char>(length), static_cast<char>(length >> 8),
                                static_cast<char>(~length), static_cast<char>(~length >> 8)};
    return "\x78\x01" + stored + bytes + BigEndian(Adler32(bytes));
}

std::string HeaderOnlyPng(std::uint32_t width, std::uint32_t height) {
    return PngSignature() + PngHeader(width, height, 8, 6) + PngChunk("IEND", "");
}

std::string DeclaredSizePng(std::uint32_t width, std::uint32_t height) {
    const std::string row(1 + 4 * std::min<std::size_t>(width, 64), '\0');
    return PngSignature() + PngHeader(width, height, 8, 6) + PngChunk("IDAT", StoredZlib(row)) +
           PngChunk("IEND", "");
}

} // namespace testing_support
