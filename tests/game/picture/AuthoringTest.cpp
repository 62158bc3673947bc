#include "tools/Authoring.h"
#include "engine/objects/GameObject.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/TestEngine.h"
#include "tools/PixelArt.h"
#include "tools/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::Color;
using game::Texture;
using testing_support::TempFolder;
using testing_support::TestEngine;
using tools::Authoring;
using tools::PixelArt;
using tools::PngFile;

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

Texture Column(const std::vector<Color>& bottomUp) {
    Texture texture(1, static_cast<int>(bottomUp.size()));
    for (int y = 0; y < texture.height(); ++y) {
        texture.SetTexel(0, y, bottomUp[y]);
    }
    return texture;
}

const std::string TwoByThree = "// a comment\n"
                               "legend\n"
                               "r #FF0000\n"
                               "b #0000ff  blue, with a note\n"
                               "grid\n"
                               "r.\n"
                               "..\n"
                               ".b\n";

} // namespace

TEST(AuthoringPixelArt, TheGridIsDrawnAsWrittenWithTheTopRowOnTop) {
    const tools::PixelArtRead read = PixelArt::Parse(TwoByThree);
    ASSERT_TRUE(read.art) << read.error;
    const Texture& image = read.art->image;
    ASSERT_EQ(image.width(), 2);
    ASSERT_EQ(image.height(), 3);
    EXPECT_EQ(image.Texel(0, 2), Color(1, 0, 0));
    EXPECT_EQ(image.Texel(1, 0), Color(0, 0, 1));
    EXPECT_EQ(image.Texel(0, 0), Color::clear());
    EXPECT_EQ(read.art->Pieces(), std::vector<Texture>{image});
}

TEST(AuthoringPixelArt, PartsAreCutInReadingOrder) {
    const tools::PixelArtRead read = PixelArt::Parse("parts 2x2\nlegend\na #000001\nb #000002\nc #000003\n"
                                                     "d #000004\ngrid\naabb\naabb\nccdd\nccdd\n");
    ASSERT_TRUE(read.art) << read.error;
    const std::vector<Texture> pieces = read.art->Pieces();
    ASSERT_EQ(pieces.size(), 4u);
    for (int piece = 0; piece < 4; ++piece) {
        ASSERT_EQ(pieces[piece].width(), 2);
        ASSERT_EQ(pieces[piece].height(), 2);
        EXPECT_EQ(pieces[piece].Texel(1, 1), Color(0, 0, (piece + 1) / 255.0f)) << "piece " << piece;
    }
}

TEST(AuthoringPixelArt, FaultsNameTheirLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"legend\nr #FF0000\ngrid\nr.\nrx\n", "line 5: 'x' is not in the legend"},
        {"legend\nr #FF0000\ngrid\nr.\nr\n", "line 5: row is 1 wide, the first row 2"},
        {"legend\nr #FF00\ngrid\nr\n", "line 2: a colour is written #RRGGBB"},
        {"legend\nr #FF0000\nr #00FF00\ngrid\nr\n", "line 3: 'r' is in the legend twice"},
        {"legend\n. #FF0000\ngrid\n.\n",
         "line 2: a legend entry is a character other than '.', a space and #RRGGBB"},
        {"legend\nr #FF0000\n", "line 2: there is no grid"},
        {"parts 2x2\nlegend\nr #FF0000\ngrid\nrrr\nrrr\n",
         "line 5: the grid does not divide into 2x2 equal parts"},
        {"parts two\nlegend\ngrid\n.\n", "line 1: parts are written \"parts 2x2\""},
        {"colours\n", "line 1: expected \"parts CxR\", \"legend\" or \"grid\""},
    };
    for (const Case& bad : cases) {
        EXPECT_EQ(PixelArt::Parse(bad.text).error, bad.error) << bad.text;
    }
}

TEST(AuthoringPng, TexelsRoundTripAsBytesWithTheBottomRowFirst) {
    TempFolder folder;
    Texture texture(2, 2);
    texture.SetTexel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});
    texture.SetTexel(1, 1, {10 / 255.0f, 128 / 255.0f, 250 / 255.0f, 254 / 255.0f});
    ASSERT_TRUE(PngFile::Write(folder.path() / "a.png", texture).ok);

    const game::TextureRead read = PngFile::Read(folder.path() / "a.png");
    ASSERT_TRUE(read.texture) << read.error;
    EXPECT_EQ(*read.texture, texture);
    EXPECT_EQ(read.texture->Texel(1, 1).g, 128 / 255.0f) << "a channel is its byte ÷ 255 as a float";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.png.tmp"));

    SDL_Surface* loaded = IMG_Load((folder.path() / "a.png").c_str());
    ASSERT_NE(loaded, nullptr);
    const auto* topLeft = static_cast<const std::uint8_t*>(loaded->pixels);
    EXPECT_EQ(topLeft[3], 0) << "texture row 0 is the image's bottom row";
    SDL_FreeSurface(loaded);
}

TEST(AuthoringPng, PalettedImagesReadAsRgba) {
    TempFolder folder;
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(paletted, nullptr);
    const SDL_Color colours[2] = {{0, 0, 0, 0}, {255, 128, 0, 255}};
    SDL_SetPaletteColors(paletted->format->palette, colours, 0, 2);
    static_cast<std::uint8_t*>(paletted->pixels)[0] = 1;
    static_cast<std::uint8_t*>(paletted->pixels)[1] = 0;
    ASSERT_EQ(IMG_SavePNG(paletted, (folder.path() / "paletted.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(paletted);

    const game::TextureRead read = PngFile::Read(folder.path() / "paletted.png");
    ASSERT_TRUE(read.texture) << read.error;
    EXPECT_EQ(read.texture->Texel(0, 0), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(read.texture->Texel(1, 0).a, 0.0f) << "the transparent palette entry";

    const game::TextureRead missing = PngFile::Read(folder.path() / "none.png");
    EXPECT_FALSE(missing.texture);
    EXPECT_FALSE(missing.error.empty());
}

namespace {

// A database file beside a folder of PNG sprites, generated as ./author generate does it.
struct AuthoringGenerate : ::testing::Test {
    TestEngine run;
    TempFolder folder;
    std::filesystem::path file = folder.path() / "databases" / "gallery.json";

    AuthoringGenerate() {
        std::filesystem::create_directories(folder.path() / "databases");
        std::filesystem::create_directories(folder.path() / "pictures");
    }

    void WriteSprite(const std::string& name, const Texture& texture) const {
        ASSERT_TRUE(PngFile::Write(folder.path() / "pictures" / name, texture).ok);
    }
};

} // namespace

TEST_F(AuthoringGenerate, RewritesPalettesGridsAndRepairedDivideNumsKeepingTheRest) {
    WriteSprite("cat.png", Column({Color::black(), {1.0f, 128 / 255.0f, 0.0f, 1.0f}, Color::clear()}));
    WriteSprite("dog.png", Column({{136 / 255.0f, 0.0f, 0.0f, 1.0f}, {140 / 255.0f, 0.0f, 0.0f, 1.0f}}));
    WriteText(
        file,
        R"({"editorNumber": 4, "pictures": [)"
        R"({"divideNum": 0, "sprite": "../pictures/cat.png", "countAdsForOpen": 0, "palette": [], "twoGrid": []},)"
        R"({"sprite": "../pictures/./dog.png", "countAdsForOpen": 3, "divideNum": 10}]})");

    const game::DataResult result = Authoring::Generate(file);
    ASSERT_TRUE(result.ok) << result.error;

    EXPECT_EQ(ReadText(file), R"({
  "editorNumber": 4,
  "pictures": [
    {
      "divideNum": 1,
      "sprite": "../pictures/cat.png",
      "countAdsForOpen": 0,
      "palette": [
        [0, 0, 0, 0],
        [0, 0, 0, 1],
        [1, 0.5, 0, 1]
      ],
      "twoGrid": [
        {"gridElements": [1, 2, 0]}
      ]
    },
    {
      "divideNum": 10,
      "sprite": "../pictures/./dog.png",
      "countAdsForOpen": 3,
      "palette": [
        [0, 0, 0, 0],
        [0.5, 0, 0, 1]
      ],
      "twoGrid": [
        {"gridElements": [1, 1]}
      ]
    }
  ]
}
)");
    EXPECT_EQ(run.log().Count("Коефициент деления равен нулю!"), 1);

    engine::GameObject* holder = engine::GameObject::Create("loaded");
    const game::DataResult load =
        game::DatabaseFile(file).Load(*holder->AddComponent<game::PictureDataBase>());
    EXPECT_TRUE(load.ok) << load.error;

    const std::string once = ReadText(file);
    ASSERT_TRUE(Authoring::Generate(file).ok);
    EXPECT_EQ(ReadText(file), once);
}

TEST_F(AuthoringGenerate, AFailureNamesTheSpriteAndLeavesTheFileUntouched) {
    WriteSprite("cat.png", Column({Color::white()}));
    Texture colourful(256, 1);
    for (int x = 0; x < 256; ++x) {
        colourful.SetTexel(x, 0, {(x % 16) / 15.0f, (x / 16) / 15.0f, 0.0f, 1.0f});
    }
    WriteSprite("colourful.png", colourful);
    WriteSprite("large.png", Texture(65, 64));
    {
        Texture large(65, 64);
        for (int x = 0; x < 65; ++x) {
            for (int y = 0; y < 64; ++y) {
                large.SetTexel(x, y, x < 64 || y == 0 ? Color::white() : Color::clear());
            }
        }
        WriteSprite("large.png", large);
    }
    WriteText(folder.path() / "pictures" / "broken.png", "not a png");
    const std::string sprites = (std::filesystem::canonical(folder.path()) / "pictures").string();
    struct Case {
        std::string sprite;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"missing.png", "picture 1 (sprite " + sprites + "/missing.png) cannot be read: "},
        {"broken.png", "picture 1 (sprite " + sprites + "/broken.png) cannot be read: "},
        {"colourful.png", "picture 1 (sprite " + sprites + "/colourful.png) has more than 255 colours"},
        {"large.png", "picture 1 (sprite " + sprites + "/large.png) has more than 4096 opaque pixels"},
    };
    for (const Case& bad : cases) {
        const std::string text = R"({"pictures": [{"divideNum": 0, "sprite": "../pictures/cat.png"}, )"
                                 R"({"sprite": "../pictures/)" +
                                 bad.sprite + R"("}]})";
        WriteText(file, text);
        const game::DataResult result = Authoring::Generate(file);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.starts_with(file.string() + ": " + bad.fault)) << result.error;
        EXPECT_EQ(ReadText(file), text);
    }
    EXPECT_EQ(run.log().Count("Коефициент деления равен нулю!"), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "databases"), {}), 1);
}
