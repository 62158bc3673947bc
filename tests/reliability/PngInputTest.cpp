// The authoring tool's PNG input on files the PNG fuzzer found: a chunk that claims more bytes than the
// file has once sent the decoder round a loop for ever; now the file is refused, naming the chunk.
#include "tests/support/TestEngine.h"
#include "tools/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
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
