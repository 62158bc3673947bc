/*
 * Tests the authoring steps that turn pixel-art text into PNG files and PNG sprites into the
 * palettes and grids of a picture database. The first tests parse sources and cut them into
 * pieces, the next write and read PNG files, and the last run Generate on a database file beside a
 * folder of sprites. Texture rows count from the bottom, while text grids and PNG files start at
 * the top, so many checks pin down which row is which. Failing input must give an error that names
 * its place and leave existing files as they were.
 */
#include "tools/Authoring.h"
#include "engine/objects/GameObject.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextFiles.h"
#include "tools/PixelArt.h"
#include "tools/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using game::Texture;
using testing_support::HeaderOnlyPng;
using testing_support::PngChunk;
using testing_support::PngHeader;
using testing_support::PngSignature;
using testing_support::ReadText;
using testing_support::StoredZlib;
using testing_support::TempFolder;
using testing_support::TestEngine;
using testing_support::WriteText;
using tools::Authoring;
using tools::PixelArt;
using tools::PngFile;

namespace {

// Makes a texture one texel wide; the first colour becomes row 0, the bottom one.
Texture Column(const std::vector<Color>& bottomUp) {
    Texture texture(1, static_cast<int>(bottomUp.size()));
    for (int y = 0; y < texture.height(); ++y) {
        texture.SetTexel(0, y, bottomUp[y]);
    }
    return texture;
}

// Besides the grid this holds a comment line, hex digits in both cases and a note after a colour,
// which the parser has to accept.
const std::string TwoByThree = "// a comment\n"
                               "legend\n"
                               "r #FF0000\n"
                               "b #0000ff  blue, with a note\n"
                               "grid\n"
                               "r.\n"
                               "..\n"
                               ".b\n";

// An indexed PNG written byte by byte, as no encoder would write one whose indices pass its palette: rows
// top first, each index packed into bitDepth bits, under a palette of paletteEntries greys and an
// uncompressed data stream.
std::string IndexedPng(int bitDepth, int paletteEntries, const std::vector<std::vector<int>>& rows) {
    // Entry n is the grey 255 - n, so entry 0 is white and entry 1 is 254. That lets a test tell
    // from the colour which index was read.
    std::string palette;
    for (int entry = 0; entry < paletteEntries; ++entry) {
        palette.append(3, static_cast<char>(255 - entry));
    }
    std::string pixels;
    for (const std::vector<int>& row : rows) {
        // In PNG each row starts with a filter byte; 0 means the bytes that follow are stored
        // unfiltered.
        pixels.push_back(0);
        // Rounds up to whole bytes, as each PNG row starts on a byte boundary: three indices of 4
        // bits are 12 bits and take 2 bytes.
        std::string packed((row.size() * bitDepth + 7) / 8, '\0');
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::size_t bit = x * bitDepth;
            // The leftmost pixel goes into the highest bits. At 4 bits, x = 1 starts at bit 4 and
            // is shifted by 8 - 4 - 4 = 0, into the low half; at 1 bit, x = 2 is shifted by 5. An
            // index must fit its bit depth, or it would spill into its neighbour.
            packed[bit / 8] = static_cast<char>(packed[bit / 8] | row[x] << (8 - bitDepth - bit % 8));
        }
        pixels += packed;
    }
    // Colour type 3 marks an indexed image, whose palette chunk has to come before the data. The
    // width is taken from the first row, so rows must not be empty and the others must be as long.
    return PngSignature() +
           PngHeader(static_cast<std::uint32_t>(rows[0].size()), static_cast<std::uint32_t>(rows.size()),
                     static_cast<char>(bitDepth), 3) +
           PngChunk("PLTE", palette) + PngChunk("IDAT", StoredZlib(pixels)) + PngChunk("IEND", "");
}

} // namespace

TEST(AuthoringPixelArt, TheGridIsDrawnAsWrittenWithTheTopRowOnTop) {
    const tools::PixelArtRead read = PixelArt::Parse(TwoByThree);
    ASSERT_TRUE(read.art) << read.error;
    const Texture& image = read.art->image;
    ASSERT_EQ(image.width(), 2);
    ASSERT_EQ(image.height(), 3);
    // The first grid line "r." is texture row 2 and the last line ".b" is row 0; a dot becomes a
    // clear texel.
    EXPECT_EQ(image.Texel(0, 2), Color(1, 0, 0));
    EXPECT_EQ(image.Texel(1, 0), Color(0, 0, 1));
    EXPECT_EQ(image.Texel(0, 0), Color::clear());
    // A source without a "parts" line counts as a single piece, equal to the whole image.
    EXPECT_EQ(read.art->Pieces(), std::vector<Texture>{image});
}

// The 4 x 4 grid divides into four 2 x 2 pieces, left to right and then downwards. Each has a
// single colour whose blue byte is its number plus one, so piece 2 must be the lower left one with
// blue 3 / 255.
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

TEST(AuthoringPixelArt, ACutSourceIsDrawnWholeAndAsItsPieces) {
    TempFolder folder;
    const std::filesystem::path source = folder.path() / "tiles.txt";
    // Two parts across and one down, so the grid "ab" gives two pieces of a single texel.
    WriteText(source, "parts 2x1\nlegend\na #000001\nb #000002\ngrid\nab\n");
    std::vector<std::filesystem::path> written;
    ASSERT_TRUE(Authoring::Draw(source, folder.path(), written).ok);
    // The whole image comes first and then the pieces, numbered from 0 after the name of the
    // source.
    EXPECT_EQ(written,
              (std::vector<std::filesystem::path>{folder.path() / "tiles.png", folder.path() / "tiles-0.png",
                                                  folder.path() / "tiles-1.png"}));
    const game::TextureRead whole = tools::PngFile::Read(folder.path() / "tiles.png");
    ASSERT_TRUE(whole.texture) << whole.error;
    EXPECT_EQ(whole.texture->width(), 2);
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
    // The two texels not set below stay clear, which the check of the top left corner relies on.
    Texture texture(2, 2);
    texture.SetTexel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});
    texture.SetTexel(1, 1, {10 / 255.0f, 128 / 255.0f, 250 / 255.0f, 254 / 255.0f});
    ASSERT_TRUE(PngFile::Write(folder.path() / "a.png", texture).ok);

    const game::TextureRead read = PngFile::Read(folder.path() / "a.png");
    ASSERT_TRUE(read.texture) << read.error;
    // Exact equality can hold because each channel was chosen as a whole byte divided by 255, so
    // nothing is lost on the way through the file.
    EXPECT_EQ(*read.texture, texture);
    EXPECT_EQ(read.texture->Texel(1, 1).g, 128 / 255.0f) << "a channel is its byte ÷ 255 as a float";
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "a.png.tmp"));

    // Read here with SDL_image and not with PngFile, since a Write and a Read that both had the
    // rows upside down would still agree with each other.
    SDL_Surface* loaded = IMG_Load((folder.path() / "a.png").c_str());
    ASSERT_NE(loaded, nullptr);
    const auto* topLeft = static_cast<const std::uint8_t*>(loaded->pixels);
    // The top left pixel is texel (0, 1), which was left clear. Upside down it would be the opaque
    // red of (0, 0), with 255 in this alpha byte.
    EXPECT_EQ(topLeft[3], 0) << "texture row 0 is the image's bottom row";
    SDL_FreeSurface(loaded);
}

TEST(AuthoringPng, PalettedImagesReadAsRgba) {
    TempFolder folder;
    SDL_Surface* paletted = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(paletted, nullptr);
    // Entry 0 is fully transparent and entry 1 an opaque orange. The pixels below use them in
    // reverse order, so reading an index as a colour would not pass.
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

    // A file that is not there gives an error text and no texture, not an exception.
    const game::TextureRead missing = PngFile::Read(folder.path() / "none.png");
    EXPECT_FALSE(missing.texture);
    EXPECT_FALSE(missing.error.empty());
}

TEST(AuthoringPng, AnIndexPastThePaletteIsRefusedNotReadAsClear) {
    TempFolder folder;
    struct Case {
        int bitDepth;
        std::vector<std::vector<int>> rows;
        std::string error;
    };
    // Each palette has two entries, so 5 and 15 lie past its end. One bit can hold just 0 or 1, so
    // the last case must be accepted; an empty error stands for that.
    const std::vector<Case> cases = {
        {8,
         {{1, 0}, {1, 5}},
         "pixel (1, 1) from the top left holds palette index 5, past the 2 entries of its palette"},
        {4,
         {{15, 0, 1}},
         "pixel (0, 0) from the top left holds palette index 15, past the 2 entries of its palette"},
        {1, {{1, 0, 1}}, ""},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file. The accepted case has to stay last, because the file
        // is read once more after the loop.
        WriteText(folder.path() / "indexed.png", IndexedPng(c.bitDepth, 2, c.rows));
        const game::TextureRead read = PngFile::Read(folder.path() / "indexed.png");
        EXPECT_EQ(read.error, c.error) << "bit depth " << c.bitDepth;
        EXPECT_EQ(read.texture.has_value(), c.error.empty()) << "bit depth " << c.bitDepth;
    }
    // The 1-bit row holds 1, 0, 1, so its first two texels are the greys 254 and 255, both opaque.
    const game::TextureRead read = PngFile::Read(folder.path() / "indexed.png");
    ASSERT_TRUE(read.texture);
    EXPECT_EQ(read.texture->Texel(0, 0), Color(254 / 255.0f, 254 / 255.0f, 254 / 255.0f, 1.0f))
        << "the hand-made file is read as written";
    EXPECT_EQ(read.texture->Texel(1, 0), Color(1.0f, 1.0f, 1.0f, 1.0f));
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

    // A failed ASSERT leaves this helper alone and marks the test as failed; the calling test
    // still goes on.
    void WriteSprite(const std::string& name, const Texture& texture) const {
        ASSERT_TRUE(PngFile::Write(folder.path() / "pictures" / name, texture).ok);
    }
};

} // namespace

TEST_F(AuthoringGenerate, RewritesPalettesGridsAndRepairedDivideNumsKeepingTheRest) {
    WriteSprite("cat.png", Column({Color::black(), {1.0f, 128 / 255.0f, 0.0f, 1.0f}, Color::clear()}));
    // The red bytes 136 and 140 both come out as 0.5, so two different texels share one palette
    // entry and the grid reads [1, 1].
    WriteSprite("dog.png", Column({{136 / 255.0f, 0.0f, 0.0f, 1.0f}, {140 / 255.0f, 0.0f, 0.0f, 1.0f}}));
    WriteText(
        file,
        R"({"editorNumber": 4, "pictures": [)"
        R"({"divideNum": 0, "sprite": "../pictures/cat.png", "countAdsForOpen": 0, "palette": [], "twoGrid": []},)"
        R"({"sprite": "../pictures/./dog.png", "countAdsForOpen": 3, "divideNum": 10}]})");

    const game::DataResult result = Authoring::Generate(file);
    ASSERT_TRUE(result.ok) << result.error;

    // The clear colour takes palette entry 0, even for the dog, which has no clear texel; the
    // others follow from the bottom up. The zero divideNum becomes 1 and the 10 stays. Keys keep
    // their order, the sprite path keeps its "./", and the palette and grid missing from the
    // second picture are added at its end.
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
    // One of the two pictures has a divideNum of zero, so the message is logged once.
    EXPECT_EQ(run.log().Count("Коефициент деления равен нулю!"), 1);

    // The result must also load through the game's own reader, not just look right as text.
    engine::GameObject* holder = engine::GameObject::Create("loaded");
    const game::DataResult load =
        game::DatabaseFile(file).Load(*holder->AddComponent<game::PictureDataBase>());
    EXPECT_TRUE(load.ok) << load.error;

    // Generating from its own output must change nothing, so running the command twice gives the
    // same file.
    const std::string once = ReadText(file);
    ASSERT_TRUE(Authoring::Generate(file).ok);
    EXPECT_EQ(ReadText(file), once);
}

TEST_F(AuthoringGenerate, AFailureNamesTheSpriteAndLeavesTheFileUntouched) {
    WriteSprite("cat.png", Column({Color::white()}));
    // Sixteen reds times sixteen greens give 256 distinct colours, and with the clear entry the
    // palette reaches 257, one over the limit.
    Texture colourful(256, 1);
    for (int x = 0; x < 256; ++x) {
        colourful.SetTexel(x, 0, {(x % 16) / 15.0f, (x / 16) / 15.0f, 0.0f, 1.0f});
    }
    WriteSprite("colourful.png", colourful);
    {
        // The 64 x 64 white block fills 4096 cells, and the single white texel at (64, 0) makes it
        // 4097, one too many. The rest of the last column stays clear.
        Texture large(65, 64);
        for (int x = 0; x < 65; ++x) {
            for (int y = 0; y < 64; ++y) {
                large.SetTexel(x, y, x < 64 || y == 0 ? Color::white() : Color::clear());
            }
        }
        WriteSprite("large.png", large);
    }
    WriteSprite("clear.png", Texture(8, 8));
    WriteText(folder.path() / "pictures" / "broken.png", "not a png");
    WriteText(folder.path() / "pictures" / "huge.png", HeaderOnlyPng(10000, 10000));
    WriteText(folder.path() / "pictures" / "past-palette.png", IndexedPng(8, 2, {{1, 1}, {1, 7}}));
    // Messages name sprites by their resolved path, so the temporary folder is resolved here too.
    const std::string sprites = (std::filesystem::canonical(folder.path()) / "pictures").string();
    struct Case {
        std::string sprite;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"missing.png", "picture 1 (sprite " + sprites + "/missing.png) cannot be read: "},
        {"broken.png", "picture 1 (sprite " + sprites + "/broken.png) cannot be read: "},
        {"colourful.png",
         "picture 1 (sprite " + sprites + "/colourful.png) has 257 palette entries, more than 256"},
        {"large.png", "picture 1 (sprite " + sprites + "/large.png) has 4097 filled cells, more than 4096"},
        {"huge.png",
         "picture 1 (sprite " + sprites +
             "/huge.png) cannot be read: its header declares 10000 x 10000 texels; a sprite has at "
             "most 256 on a side"},
        {"clear.png", "picture 1 (sprite " + sprites + "/clear.png) has only empty cells"},
        {"past-palette.png", "picture 1 (sprite " + sprites +
                                 "/past-palette.png) cannot be read: pixel (1, 1) from the top left holds "
                                 "palette index 7, past the 2 entries of its palette"},
    };
    for (const Case& bad : cases) {
        // The bad sprite comes second, after a good picture whose divideNum needs a repair.
        // Pictures count from 0, so the fault names picture 1, and a Generate that saved as it
        // went along would already have changed the file.
        const std::string text = R"({"pictures": [{"divideNum": 0, "sprite": "../pictures/cat.png"}, )"
                                 R"({"sprite": "../pictures/)" +
                                 bad.sprite + R"("}]})";
        WriteText(file, text);
        const game::DataResult result = Authoring::Generate(file);
        EXPECT_FALSE(result.ok);
        // Just the start is compared, because for a missing or broken sprite the message goes on
        // after "cannot be read: ".
        EXPECT_TRUE(result.error.starts_with(file.string() + ": " + bad.fault)) << result.error;
        EXPECT_EQ(ReadText(file), text);
    }
    // The first picture's repair was thrown away with the rest, so it must not be logged either,
    // in any of the cases.
    EXPECT_EQ(run.log().Count("Коефициент деления равен нулю!"), 0);
    // The database is the one entry in its folder: a failed run leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "databases"), {}), 1);
}

TEST_F(AuthoringGenerate, AnUnreadableInputIsAnErrorNamingItNeverAnAbort) {
    WriteSprite("cat.png", Column({Color::white()}));
    const std::string overflowing =
        "{\"pictures\": [\n  {\"sprite\": \"../pictures/cat.png\", \"divideNum\": 1e999}\n]}";
    WriteText(file, overflowing);
    EXPECT_EQ(Authoring::Generate(file).error,
              file.string() + ": is not valid JSON at line 2, column 54: number overflow parsing '1e999'");
    EXPECT_EQ(ReadText(file), overflowing);

    const std::filesystem::path folderPath = folder.path() / "databases";
    EXPECT_EQ(Authoring::Generate(folderPath).error, folderPath.string() + ": is a folder, not a file");

    // A folder whose name ends in .txt looks like a source by its name, so Draw has to look at
    // what is really there.
    std::filesystem::create_directories(folder.path() / "sources" / "owl.txt");
    std::vector<std::filesystem::path> written;
    EXPECT_EQ(Authoring::Draw(folder.path() / "sources" / "owl.txt", folder.path(), written).error,
              (folder.path() / "sources" / "owl.txt").string() + ": is a folder, not a file");
    // A refused source adds no path to the list of files written.
    EXPECT_TRUE(written.empty());
}
