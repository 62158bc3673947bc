// Hostile PNG input. A chunk that claims more bytes than the file has (found by the PNG fuzzer) once sent
// the authoring tool's decoder round a loop for ever; a sprite of 30000 x 30000 zeros, 3.5 MB on disk, once
// crashed the game at start and ./author check, the decoder allocating for every texel its header declares.
#include "game/picture/SpriteHeader.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestEngine.h"
#include "tools/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

const std::filesystem::path Source = PIXELCLOUD_SOURCE_DIR;

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(PngInput, AFileWhoseChunksRunPastItsEndIsRefusedNamingTheChunk) {
    const std::string fuzzed =
        ReadBytes(Source / "fuzz/corpus/png_file_fuzzer/regression-chunk-past-end-of-file.png");
    const std::string sprite = ReadBytes(Source / "content/pictures/gallery/apple.png");
    ASSERT_EQ(fuzzed.size(), 107u);
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"a tRNS chunk claiming 2752513 bytes in a file of 107", fuzzed,
         "is cut short: its chunk at byte 54 claims 2752513 bytes, past the end of the file"},
        {"a sprite cut off inside a chunk", sprite.substr(0, sprite.size() - 20),
         "is cut short: its chunk at byte"},
        {"a sprite cut off before its IEND chunk", sprite.substr(0, sprite.size() - 12),
         "ends before its IEND chunk"},
    };
    testing_support::TempFolder folder;
    for (const Case& c : cases) {
        const std::filesystem::path file = folder.path() / "sprite.png";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const game::TextureRead read = tools::PngFile::Read(file);
        EXPECT_FALSE(read.texture) << c.name;
        EXPECT_TRUE(read.error.starts_with(c.error)) << c.name << ": " << read.error;
    }
    const game::TextureRead whole = tools::PngFile::Read(Source / "content/pictures/gallery/apple.png");
    EXPECT_TRUE(whole.texture) << whole.error;
}

// Every reader of a sprite asks its header first, so a sprite larger than a picture may be is refused by
// its size alone, before anything decodes it.
TEST(PngInput, ASpriteDeclaringMoreThanAPictureMayHaveIsRefusedByItsHeader) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        std::string fault;
    };
    const Case cases[] = {
        {30000, 30000, "its header declares 30000 x 30000 texels; a sprite has at most 256 on a side"},
        {257, 1, "its header declares 257 x 1 texels; a sprite has at most 256 on a side"},
        {1, 257, "its header declares 1 x 257 texels; a sprite has at most 256 on a side"},
        {4294967295u, 1, "its header declares 4294967295 x 1 texels; a sprite has at most 256 on a side"},
        {256, 256, ""},
    };
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "sprite.png";
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            << testing_support::DeclaredSizePng(c.width, c.height);
        const std::optional<std::string> fault = game::SpriteHeader::FindFault(file);
        const game::TextureRead read = tools::PngFile::Read(file);
        EXPECT_FALSE(read.texture) << size << ": the data stream holds one row at most";
        if (c.fault.empty()) {
            EXPECT_EQ(fault, std::nullopt) << size;
            EXPECT_FALSE(read.error.empty()) << size;
            EXPECT_EQ(read.error.find("its header"), std::string::npos) << size << ": " << read.error;
        } else {
            EXPECT_EQ(fault, c.fault) << size;
            EXPECT_EQ(read.error, c.fault) << size;
        }
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "not a png, though long enough to hold a header";
    EXPECT_EQ(game::SpriteHeader::FindFault(file), "is not a PNG file");
    EXPECT_EQ(game::SpriteHeader::FindFault(folder.path() / "missing.png"), "cannot be opened");
}
