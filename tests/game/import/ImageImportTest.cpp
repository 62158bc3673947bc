// A player's image on its way to a picture: what is refused, before or after decoding, and why.
#include "game/import/ImageImport.h"
#include "app/SdlImageDecoder.h"
#include "game/import/ImageHeader.h"
#include "game/import/ImportedPicture.h"
#include "game/import/PngEncoder.h"
#include "tests/support/PngBytes.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <variant>
#include <vector>

namespace {

using game::ImportRefusal;
using game::RgbaImage;
using testing_support::PngChunk;
using testing_support::PngHeader;
using testing_support::PngSignature;

RgbaImage Filled(int width, int height, engine::Color32 colour) {
    RgbaImage image(width, height);
    std::fill(image.pixels.begin(), image.pixels.end(), colour);
    return image;
}

// A sky over a hill with a sun: many colours, some pixels clear.
RgbaImage Landscape(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The hill's edge climbs to the right, one pixel for every eight: in a 60 by 40 image
            // it starts below row 26 at the left and below row 19 at the right. The sun is a disc
            // of radius 10 around the point a quarter of the way in from the left and the top.
            const bool hill = y > height * 2 / 3 - x / 8;
            const bool sun = (x - width / 4) * (x - width / 4) + (y - height / 4) * (y - height / 4) < 100;
            // The sun is asked first and so covers the hill where they meet. The shades stay
            // within a byte: at most 120 + 59 = 179 and 200 + 49 = 249.
            image.At(x, y) = sun    ? engine::Color32{250, 210, 60, 255}
                             : hill ? engine::Color32{40, static_cast<std::uint8_t>(120 + y % 60), 50, 255}
                                    : engine::Color32{90, 160, static_cast<std::uint8_t>(200 + y % 50), 255};
        }
    }
    image.At(0, 0) = {};
    return image;
}

std::string Png(const RgbaImage& image) {
    return game::PngEncoder::Encode(image);
}

// A JPEG's start, an application segment and a frame header declaring the size; nothing to decode.
std::string JpegDeclaring(int width, int height) {
    const std::string app0 = {'\xff', '\xe0', 0, 4, 0, 0};
    // The height comes before the width, each with its high byte first: 65000 is written as 253
    // and 232, since 253 * 256 + 232 = 65000. Sizes above 65535 would lose their upper bits.
    const std::string frame = {'\xff',
                               '\xc0',
                               0,
                               11,
                               8,
                               static_cast<char>(height >> 8),
                               static_cast<char>(height),
                               static_cast<char>(width >> 8),
                               static_cast<char>(width),
                               1,
                               1,
                               0x11,
                               0};
    return std::string{'\xff', '\xd8'} + app0 + frame;
}

// An animated PNG: its animation control chunk comes before the image data.
std::string AnimatedPng() {
    const std::string png = Png(Landscape(8, 8));
    // The signature takes 8 bytes and the header chunk 25: 4 for its length, 4 for its type, 13 of
    // data and 4 for its checksum. The new chunk thus goes in at offset 33, between two whole
    // chunks.
    const std::size_t afterHeader = 8 + 25;
    return png.substr(0, afterHeader) + PngChunk("acTL", std::string{0, 0, 0, 2, 0, 0, 0, 0}) +
           png.substr(afterHeader);
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

struct Refused {
    const char* name;
    std::string bytes;
    ImportRefusal refusal;
    // Whether the decoder has to be called. It is true only where the header is sound and the
    // damage lies behind it, so that nothing short of decoding can find it.
    bool decoded;
};

// Every refusal changes nothing but the answer; those a header shows come before any decoding.
TEST(ImageImport, EachBadImageIsRefusedWithItsReasonAndOnlyASafeOneIsDecoded) {
    const std::string landscape = Png(Landscape(60, 40));
    // The bomb declares 30000 * 30000, or 900 million pixels, in a small file, so it has to be
    // refused by its declared size. The PNG too wide is one pixel over the side limit and only two
    // high, which tests that limit by itself. The file with too many bytes exceeds the limit by
    // just its signature and has no valid chunk, so the answer TooLarge shows that its length is
    // judged before its contents.
    const std::vector<Refused> cases = {
        {"text", "hello, this is no image", ImportRefusal::NotAnImage, false},
        {"empty", "", ImportRefusal::NotAnImage, false},
        {"GIF", "GIF89a\x10\x00\x10\x00\x80\x00\x00", ImportRefusal::NotAnImage, false},
        {"PNG cut in its header", PngSignature() + PngHeader(10, 10, 8, 6).substr(0, 12),
         ImportRefusal::Damaged, false},
        {"PNG without image data", testing_support::HeaderOnlyPng(10, 10), ImportRefusal::Damaged, false},
        {"PNG cut in its image data", landscape.substr(0, landscape.size() * 2 / 3), ImportRefusal::Damaged,
         true},
        {"PNG bomb", testing_support::DeclaredSizePng(30000, 30000), ImportRefusal::TooLarge, false},
        {"PNG too wide", testing_support::DeclaredSizePng(game::ImageHeader::MaxSide + 1, 2),
         ImportRefusal::TooLarge, false},
        {"JPEG bomb", JpegDeclaring(65000, 65000), ImportRefusal::TooLarge, false},
        {"JPEG cut before its frame", std::string{'\xff', '\xd8', '\xff', '\xe0', 0, 16},
         ImportRefusal::Damaged, false},
        {"JPEG of no pixels", JpegDeclaring(0, 10), ImportRefusal::Damaged, false},
        {"JPEG frame only", JpegDeclaring(64, 64), ImportRefusal::Damaged, true},
        {"more bytes than an import takes",
         PngSignature() + std::string(game::ImageHeader::MaxFileBytes, '\0'), ImportRefusal::TooLarge, false},
        {"animated PNG", AnimatedPng(), ImportRefusal::Animated, false},
    };
    for (const Refused& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The real decoder is wrapped in a counter, so the test sees not only the refusal but also
        // whether any decoding came before it.
        int decodes = 0;
        const game::ImageDecoder counting = [&](std::span<const std::uint8_t> bytes) {
            ++decodes;
            return app::SdlImageDecoder::Decode(bytes);
        };
        const std::vector<std::uint8_t> bytes = Bytes(bad.bytes);
        const auto result = game::ImageImport::Decode(bytes, counting);
        ASSERT_TRUE(std::holds_alternative<game::ImportFault>(result));
        EXPECT_EQ(std::get<game::ImportFault>(result).refusal, bad.refusal)
            << std::get<game::ImportFault>(result).detail;
        EXPECT_EQ(decodes, bad.decoded ? 1 : 0);
    }
}

// Images that decode but make no picture.
TEST(ImageImport, AnImageThatLeavesNoPictureOrOneColourIsRefused) {
    // Alpha 100 everywhere is refused just as alpha 0 is, so faint pixels do not count as part of
    // a picture. Each of these images has to decode first; the refusal then comes from Make.
    const struct {
        const char* name;
        RgbaImage image;
        ImportRefusal refusal;
    } cases[] = {
        {"fully transparent", Filled(30, 20, {200, 10, 10, 0}), ImportRefusal::Transparent},
        {"faint everywhere", Filled(30, 20, {200, 10, 10, 100}), ImportRefusal::Transparent},
        {"one colour", Filled(30, 20, {200, 10, 10, 255}), ImportRefusal::SingleColour},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const std::vector<std::uint8_t> bytes = Bytes(Png(bad.image));
        const auto decoded = game::ImageImport::Decode(bytes, app::SdlImageDecoder::Decode);
        ASSERT_TRUE(std::holds_alternative<RgbaImage>(decoded));
        const auto made = game::ImportedPicture::Make(std::get<RgbaImage>(decoded), 40);
        ASSERT_TRUE(std::holds_alternative<game::ImportFault>(made));
        EXPECT_EQ(std::get<game::ImportFault>(made).refusal, bad.refusal);
    }
}

// The picture is the image the right way up at the size picked: its top left square is the image's top
// left, its longer side the size, its colours at most sixteen and its clear corner empty.
TEST(ImageImport, APngBecomesARecordOfThePickedSizeTheRightWayUp) {
    RgbaImage image = Landscape(120, 80);
    // Marks the top right with a magenta that the landscape has nowhere else, so a picture that
    // was flipped or mirrored would show another colour in that corner.
    for (int y = 0; y < 10; ++y) {
        for (int x = 110; x < 120; ++x) {
            image.At(x, y) = {255, 0, 255, 255};
        }
    }
    // Clears a block of 2 by 2 pixels at the top left. At size 64 a square covers 120 / 64 = 1.875
    // pixels and lies wholly inside the block; at 40 it covers 3 and is mostly opaque. That is why
    // the empty corner is checked at 64 only.
    image.At(0, 0) = {};
    image.At(1, 0) = {};
    image.At(0, 1) = {};
    image.At(1, 1) = {};
    const std::vector<std::uint8_t> bytes = Bytes(Png(image));
    const auto decoded = game::ImageImport::Decode(bytes, app::SdlImageDecoder::Decode);
    ASSERT_TRUE(std::holds_alternative<RgbaImage>(decoded));

    for (const int side : game::ImportedPicture::Sizes) {
        SCOPED_TRACE(side);
        const auto made = game::ImportedPicture::Make(std::get<RgbaImage>(decoded), side);
        ASSERT_TRUE(std::holds_alternative<game::Palette>(made));
        const game::Palette& record = std::get<game::Palette>(made);
        EXPECT_EQ(record.width(), side);
        // The image is 3 to 2, so the height is rounded from two thirds of the side: 40 gives 27
        // and 64 gives 43.
        EXPECT_EQ(record.height(), std::lround(side * 2.0 / 3));
        // The extra entry is index 0, which stands for an empty square and is not one of the
        // colours.
        EXPECT_LE(record.palette.size(), 1u + game::ImportedPicture::MaxColors);
        EXPECT_GT(record.palette.size(), 3u);
        // The grid is read by column, then by row, and rows count upwards from the bottom, while y
        // in the image counts down from the top. The image's first row is therefore the record's
        // last.
        const int top = record.height() - 1;
        const engine::Color topRight = record.palette[record.twoGrid[record.width() - 1].gridElements[top]];
        EXPECT_GT(topRight.r, 0.9f);
        EXPECT_LT(topRight.g, 0.1f);
        EXPECT_GT(topRight.b, 0.9f);
        EXPECT_NE(record.twoGrid[0].gridElements[0], 0) << "the bottom left is the hill";
    }
    const game::Palette large =
        std::get<game::Palette>(game::ImportedPicture::Make(std::get<RgbaImage>(decoded), 64));
    EXPECT_EQ(large.twoGrid[0].gridElements[static_cast<std::size_t>(large.height() - 1)], 0)
        << "the clear corner is empty";

    // The longer side is 12 and 64 is asked for: the size only ever shrinks an image, it does not
    // enlarge one.
    const auto tiny = game::ImportedPicture::Make(Landscape(12, 9), 64);
    EXPECT_EQ(std::get<game::Palette>(tiny).width(), 12) << "a small image keeps its size";
}

} // namespace
