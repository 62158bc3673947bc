#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// PNG files written byte by byte, for inputs no encoder would write.

// The eight bytes every PNG starts with.
std::string PngSignature();
// A chunk with its length and its CRC.
std::string PngChunk(const std::string& type, const std::string& data);
// The header chunk (IHDR) of an image of that size, bit depth and colour type.
std::string PngHeader(std::uint32_t width, std::uint32_t height, char bitDepth, char colourType);
// The bytes as a zlib stream of one uncompressed block (at most 65535 bytes).
std::string StoredZlib(const std::string& bytes);

// An RGBA PNG that stops after its header: readable for its size, not for its pixels.
std::string HeaderOnlyPng(std::uint32_t width, std::uint32_t height);
// An RGBA PNG whose header declares the size and whose data stream holds one row of zeros at most: a file
// of a hundred bytes that a decoder would allocate width x height texels for.
std::string DeclaredSizePng(std::uint32_t width, std::uint32_t height);

} // namespace testing_support
