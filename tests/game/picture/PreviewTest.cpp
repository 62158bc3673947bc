/*
 * Tests Preview::Render from end to end: a sprite is written as a PNG, rendered to a preview file,
 * and that file is read back and compared texel by texel. The preview holds two square views side
 * by side, the picture from the front on the left and the same picture turned on the right. The
 * first test checks the layout, the colours and that a second run gives the same image. The second
 * checks that a sprite which cannot become a picture gives an error and no output file.
 */
#include "tools/Preview.h"

#include "game/scenes/InterfaceKit.h"
#include "tests/support/TestEngine.h"
#include "tools/PngFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using engine::Color;
using game::Texture;
using testing_support::TempFolder;
using tools::PngFile;
using tools::Preview;

namespace {

// Whole bytes in hundredths, which the record keeps as they are.
const Color Outline{0, 0, 128 / 255.0f, 1};
// Differs from the outline, so the middle of the picture can be recognised.
const Color Centre{1, 0, 0, 1};

// Rounds each channel to the nearest byte, so that 128 / 255.0f comes back as 128 even if the
// product falls slightly short. Comparing bytes also ignores float differences too small for an
// 8-bit image to hold.
std::array<long, 4> Bytes(Color color) {
    return {std::lround(color.r * 255), std::lround(color.g * 255), std::lround(color.b * 255),
            std::lround(color.a * 255)};
}

// A 5 x 5 picture in one colour with another in its middle.
Texture Target() {
    Texture texture(5, 5);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            texture.SetTexel(x, y, x == 2 && y == 2 ? Centre : Outline);
        }
    }
    return texture;
}

// The written preview, bottom row first as a texture: larger than any sprite, so not for PngFile.
std::optional<Texture> ReadPreview(const std::filesystem::path& file) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()),
                                                                      SDL_FreeSurface);
    // Converted to RGBA32 so that the bytes lie in the order red, green, blue, alpha whatever
    // format the file was loaded in. If loading failed, there is nothing to convert and this stays
    // null as well.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
        SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    Texture image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface starts with its top row and a texture with its bottom row, so y 0 reads row h
        // - 1. Rows are pitch bytes apart, which may be more than 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + (rgba->h - 1 - y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* texel = row + 4 * x;
            image.SetTexel(x, y,
                           {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f});
        }
    }
    return image;
}

// Searches the columns from left up to left + width - 1 over the full height, so it can be limited
// to one view.
bool Contains(const Texture& image, int left, int width, Color color) {
    for (int x = left; x < left + width; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (Bytes(image.Texel(x, y)) == Bytes(color)) {
                return true;
            }
        }
    }
    return false;
}

// Compares each texel of the left view with the one at the same place in the right view, which
// begins at view + gap.
bool SameHalves(const Texture& image, int view, int gap) {
    for (int x = 0; x < view; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.Texel(x, y) != image.Texel(x + view + gap, y)) {
                return false;
            }
        }
    }
    return true;
}

struct PreviewTest : ::testing::Test {
    TempFolder folder;
    // Both paths are built from folder, which therefore has to be declared before them.
    std::filesystem::path sprite = folder.path() / "target.png";
    std::filesystem::path output = folder.path() / "preview.png";

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the file
    // cannot be read, the test continues with a 0 x 0 texture after the failure is recorded.
    Texture Render() {
        const game::DataResult result = Preview::Render(sprite, output, {});
        EXPECT_TRUE(result.ok) << result.error;
        const std::optional<Texture> read = ReadPreview(output);
        EXPECT_TRUE(read) << IMG_GetError();
        return read.value_or(Texture(0, 0));
    }
};

} // namespace

TEST_F(PreviewTest, ShowsThePictureFromTheFrontBesideItsCloudTurnedTheSameOnEveryRun) {
    ASSERT_TRUE(PngFile::Write(sprite, Target()).ok);

    const Texture image = Render();

    // Two square views with a gap between them.
    const int view = image.height();
    const int gap = image.width() - 2 * view;
    ASSERT_GT(gap, 0);
    // The bottom left corner lies outside the picture and shows the background.
    EXPECT_EQ(Bytes(image.Texel(0, 0)), Bytes(game::Theme::Sky));
    EXPECT_EQ(Bytes(image.Texel(view + gap / 2, view / 2)), Bytes(game::Theme::Paper));
    // From the front the picture reads as drawn, its middle texel at the middle of the view.
    EXPECT_EQ(Bytes(image.Texel(view / 2, view / 2)), Bytes(Centre));
    EXPECT_TRUE(Contains(image, 0, view, Outline));
    // Turned, the same squares make another image.
    EXPECT_TRUE(Contains(image, view + gap, view, Centre));
    EXPECT_TRUE(Contains(image, view + gap, view, Outline));
    EXPECT_FALSE(SameHalves(image, view, gap));

    // Renders a second time into the same file; every texel must match, so the turn cannot depend
    // on chance.
    EXPECT_EQ(Render(), image);
}

TEST_F(PreviewTest, ASpriteThatIsNoPictureIsAnErrorNamingItAndNothingIsWritten) {
    // 65 x 64 opaque texels are 4160 filled cells, more than the 4096 allowed.
    Texture large(65, 64);
    for (int x = 0; x < 65; ++x) {
        for (int y = 0; y < 64; ++y) {
            large.SetTexel(x, y, Color::white());
        }
    }
    struct Case {
        std::string name;
        // Puts the bad sprite in place; the first case does nothing, so the file stays missing.
        std::function<void()> write;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"missing", [] {}, sprite.string() + ": cannot be read: cannot be opened"},
        {"not a PNG", [&] { std::ofstream(sprite) << "not a png"; }, sprite.string() + ": cannot be read: "},
        {"clear", [&] { ASSERT_TRUE(PngFile::Write(sprite, Texture(4, 4)).ok); }, "has only empty cells"},
        {"too large", [&] { ASSERT_TRUE(PngFile::Write(sprite, large).ok); },
         "has 4160 filled cells, more than 4096"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Removes the sprite of the case before, so that each case sees only what its own write
        // leaves.
        std::filesystem::remove(sprite);
        bad.write();
        const game::DataResult result = Preview::Render(sprite, output, {});
        EXPECT_FALSE(result.ok);
        // Searched for and not compared whole, since some cases give only a part of the message,
        // as with the PNG decoder's own text.
        EXPECT_NE(result.error.find(bad.fault), std::string::npos) << result.error;
        // The cases share one output path, so a preview written by any of them would be found
        // here.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}
