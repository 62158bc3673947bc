// The two steps that make a pixel-art picture of an image: scaling down by area and median cut.
#include "game/import/AreaScaler.h"
#include "game/import/ColorReducer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using engine::Color32;
using game::RgbaImage;

// Gives an image one pixel high, so a test that uses it exercises the horizontal direction alone.
RgbaImage Row(std::initializer_list<Color32> pixels) {
    RgbaImage image(static_cast<int>(pixels.size()), 1);
    std::copy(pixels.begin(), pixels.end(), image.pixels.begin());
    return image;
}

TEST(AreaScaler, EachPixelAveragesTheAreaItCoversWeightedByAlpha) {
    const struct {
        const char* name;
        RgbaImage source;
        int width;
        Color32 first;
        Color32 second;
    } cases[] = {
        // Two source pixels each.
        {"whole pixels",
         Row({{0, 0, 0, 255}, {100, 50, 20, 255}, {200, 0, 0, 255}, {200, 100, 0, 255}}),
         2,
         {50, 25, 10, 255},
         {200, 50, 0, 255}},
        // One and a half source pixels each: the middle one counts half in each.
        {"part pixels",
         Row({{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}}),
         2,
         {30, 30, 30, 255},
         {150, 150, 150, 255}},
        // A clear pixel lowers the alpha, not the colour.
        {"clear beside",
         Row({{240, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}),
         2,
         {240, 0, 0, 128},
         {0, 0, 0, 0}},
    };
    for (const auto& scaled : cases) {
        SCOPED_TRACE(scaled.name);
        // For the part pixels, each result covers 1.5 source pixels: (0 * 1 + 90 * 0.5) / 1.5 = 30
        // and (90 * 0.5 + 180 * 1) / 1.5 = 150. For the clear neighbour, alpha is (255 + 0) / 2 =
        // 127.5, rounded to 128, while red stays 240 because the clear pixel has no weight in the
        // colour.
        const RgbaImage result = game::AreaScaler::Scale(scaled.source, scaled.width, 1);
        ASSERT_EQ(result.width, scaled.width);
        EXPECT_EQ(result.At(0, 0), scaled.first);
        EXPECT_EQ(result.At(1, 0), scaled.second);
    }
}

// Each channel checks something else: red differs between left and right, green between top and
// bottom, so swapped axes would show. Blue alternates between 0 and 100 like a chessboard, and
// each 2 x 2 block averages to 50.
TEST(AreaScaler, ABlockOfAnImageBecomesItsAverage) {
    RgbaImage source(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            source.At(x, y) = {static_cast<std::uint8_t>(x < 2 ? 40 : 200),
                               static_cast<std::uint8_t>(y < 2 ? 0 : 100),
                               static_cast<std::uint8_t>((x + y) % 2 * 100), 255};
        }
    }
    const RgbaImage result = game::AreaScaler::Scale(source, 2, 2);
    EXPECT_EQ(result.At(0, 0), (Color32{40, 0, 50, 255}));
    EXPECT_EQ(result.At(1, 0), (Color32{200, 0, 50, 255}));
    EXPECT_EQ(result.At(0, 1), (Color32{40, 100, 50, 255}));
    EXPECT_EQ(result.At(1, 1), (Color32{200, 100, 50, 255}));
}

// A ramp of 256 greys cut to 16: sixteen colours, each pixel the nearest of them, none far from its own.
TEST(ColorReducer, ManyColoursBecomeAtMostTheLimitAndEachPixelTakesTheNearest) {
    // The first row is opaque throughout; the second repeats the greys but is clear at even x,
    // which tests that transparency gets its own index.
    RgbaImage ramp(256, 2);
    for (int x = 0; x < 256; ++x) {
        const auto grey = static_cast<std::uint8_t>(x);
        ramp.At(x, 0) = {grey, grey, grey, 255};
        ramp.At(x, 1) = {grey, grey, grey, static_cast<std::uint8_t>(x % 2 ? 255 : 0)};
    }
    const game::ColorReducer::Reduced reduced = game::ColorReducer::Reduce(ramp, 16);
    ASSERT_EQ(reduced.palette.size(), 16u);
    for (int x = 0; x < 256; ++x) {
        const int index = reduced.indices[static_cast<std::size_t>(x)];
        // Checked with ASSERT because a negative index would turn into a huge one in the cast
        // below.
        ASSERT_GE(index, 0);
        const Color32 colour = reduced.palette[static_cast<std::size_t>(index)];
        // Sixteen colours for 256 greys is one for about 16 neighbouring greys, so an even cut
        // stays within about 8; the limit of 12 leaves room for uneven ones.
        EXPECT_LE(std::abs(colour.r - x), 12) << x;
        // The source channels are equal, so the distance in red is enough to compare two palette
        // colours.
        for (const Color32& other : reduced.palette) {
            EXPECT_LE(std::abs(colour.r - x), std::abs(other.r - x)) << x << " takes the nearest";
        }
        // Indices run row by row, so 256 + x is the pixel below x.
        EXPECT_EQ(reduced.indices[static_cast<std::size_t>(256 + x)] == game::ColorReducer::Reduced::Clear,
                  x % 2 == 0);
    }
}

TEST(ColorReducer, AFewColoursStayExactlyAsTheyAre) {
    const RgbaImage image =
        Row({{10, 20, 30, 255}, {200, 100, 0, 255}, {10, 20, 30, 255}, {0, 0, 0, 255}, {}});
    const game::ColorReducer::Reduced reduced = game::ColorReducer::Reduce(image, 16);
    // Collected into a set because the order of the palette is not part of what is tested. A set
    // would also hide a colour listed twice, which is why the palette size is checked separately.
    const std::set<std::tuple<int, int, int>> colours = [&] {
        std::set<std::tuple<int, int, int>> seen;
        for (const Color32& c : reduced.palette) {
            seen.insert({c.r, c.g, c.b});
        }
        return seen;
    }();
    EXPECT_EQ(colours, (std::set<std::tuple<int, int, int>>{{10, 20, 30}, {200, 100, 0}, {0, 0, 0}}));
    EXPECT_EQ(reduced.palette.size(), 3u);
    EXPECT_EQ(reduced.indices[0], reduced.indices[2]);
    EXPECT_EQ(reduced.indices[4], game::ColorReducer::Reduced::Clear);
}

} // namespace
