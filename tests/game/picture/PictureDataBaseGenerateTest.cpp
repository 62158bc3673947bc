/*
 * Checks how PictureDataBase::Generate turns each record's sprite into a palette and a grid of
 * palette indices. The fixture's AddPicture appends a record to the database and files a texture,
 * or a failed read, under the same path. The fixture's Generate then hands the database a reader
 * that looks that path up in memory, so no image file is touched. The tests afterwards read the
 * results straight from database->pictures, and the zero-divisor messages from the engine's log.
 * Between them they fix the order of scanning, the rounding of colours, the size limits and the
 * rule that a failing picture leaves the records as they were.
 */
#include "engine/objects/GameObject.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using engine::Color;
using game::Palette;
using game::PictureDataBase;
using game::Texture;
using game::TextureRead;
using testing_support::TestEngine;

namespace {

// Counted in the log to tell how many records had a divideNum of 0 when Generate ran.
const std::string ZeroDivideMessage = "Коефициент деления равен нулю!";

// One column, bottom texel first.
Texture ColumnTexture(const std::vector<Color>& bottomUp) {
    // The height is the number of colours given, so bottomUp[0] lands in row 0, the bottom one.
    Texture texture(1, static_cast<int>(bottomUp.size()));
    for (int y = 0; y < texture.height(); ++y) {
        texture.SetTexel(0, y, bottomUp[y]);
    }
    return texture;
}

Texture FilledTexture(int width, int height, Color color) {
    Texture texture(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            texture.SetTexel(x, y, color);
        }
    }
    return texture;
}

// Distinct after reduction for every index below 256.
Color DistinctColor(int index) {
    // Neighbouring values lie 1/15 apart, about 0.067, well over the 0.01 step of divideNum 1, so
    // no two indices fall on one entry. Index 37 gives red 5/15 and green 2/15; index 255 gives 1
    // and 1, and from 256 on green would pass 1. Alpha is 1 throughout, so index 0 is opaque black
    // and not the clear entry.
    return {(index % 16) / 15.0f, (index / 16) / 15.0f, 0.0f, 1.0f};
}

// A copy of one grid column, bottom row first; the column must exist, as the index is not checked.
std::vector<std::uint8_t> Cells(const Palette& record, int column) {
    return record.twoGrid[column].gridElements;
}

// A database on its own object whose sprites are served from memory by path.
struct PictureDataBaseGenerate : ::testing::Test {
    // Members are initialised in the order they are declared, so run has to stay above database,
    // whose initialiser already creates a GameObject.
    TestEngine run;
    PictureDataBase* database = engine::GameObject::Create("database")->AddComponent<PictureDataBase>();
    std::map<std::string, TextureRead> reads;

    // Wraps a plain texture as a successful read and passes it on to the overload below.
    void AddPicture(const std::string& path, Texture texture, int divideNum = 1) {
        AddPicture(path, TextureRead::Success(std::move(texture)), divideNum);
    }

    // The sprite carries only its path; the texels stay in reads until Generate asks for them.
    // Paths have to differ within a test, because a second picture under the same path replaces
    // the first one's read for both records.
    void AddPicture(const std::string& path, TextureRead read, int divideNum = 1) {
        Palette record;
        record.divideNum = divideNum;
        record.sprite = std::make_shared<const engine::Sprite>(engine::Sprite{path});
        database->pictures.push_back(record);
        reads.insert_or_assign(path, std::move(read));
    }

    // Runs the database's own Generate with a reader backed by reads. A path without an entry is
    // answered like a missing file, with the failure text "no such file".
    game::DataResult Generate() {
        return database->Generate([this](const engine::Sprite& sprite) {
            auto found = reads.find(sprite.texturePath.string());
            return found == reads.end() ? TextureRead::Failure("no such file") : found->second;
        });
    }
};

} // namespace

TEST_F(PictureDataBaseGenerate, OpaqueTexelsGetPaletteEntriesInOrderOfFirstAppearanceAndTheRestStayEmpty) {
    const Color orange(1.0f, 0.5f, 0.0f, 1.0f);
    AddPicture("a.png", ColumnTexture({
                            {0.2f, 0.4f, 0.6f, 0.99f}, // just under opaque: empty
                            Color::black(),            // a colour of its own, not the clear entry
                            orange,
                            {0.0f, 0.0f, 0.0f, 0.0f},
                            {1.0f, 0.504f, 0.009f, 1.0f}, // below the step from orange: the same entry
                            Color::black(),
                        }));
    ASSERT_TRUE(Generate().ok);

    const Palette& record = database->pictures[0];
    // Entry 0 is kept for empty cells, so the first colour found gets index 1. Black comes before
    // orange because it lies lower in the column.
    EXPECT_EQ(record.palette, (std::vector<Color>{Color::clear(), Color::black(), orange}));
    // From the bottom up: the 0.99 alpha gives 0, black 1, orange 2, the transparent texel 0. The
    // fifth texel is cut to hundredths 100, 50 and 0, which is orange again, so it gives 2, and
    // the last black gives 1.
    EXPECT_EQ(Cells(record, 0), (std::vector<std::uint8_t>{0, 1, 2, 0, 2, 1}));
}

TEST_F(PictureDataBaseGenerate, ChannelsAreCutToMultiplesOfDivideNumHundredths) {
    struct Case {
        int divideNum;
        float channel;
        // The expected channel: its whole hundredths, cut down to a multiple of divideNum and
        // divided by 100 again. With divideNum 10, 0.537 becomes 53, then 50, then 0.5; with 100,
        // 0.99 becomes 99 and drops to 0, and only a full 1.0 survives.
        float reduced;
    };
    // 0.29f × 100 rounds up to 29 in float arithmetic (28.99999916 in double), and 0.53f × 100 down to
    // 52.999996: the reduction works in 32-bit floats.
    const std::vector<Case> cases = {
        {1, 0.537f, 0.53f}, {10, 0.537f, 0.5f}, {10, 0.099f, 0.0f}, {100, 0.99f, 0.0f},
        {100, 1.0f, 1.0f},  {1, 0.29f, 0.29f},  {1, 0.53f, 0.52f},  {1, 74 / 255.0f, 0.29f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The case number in the path keeps the reads apart. Red and green carry the tested value,
        // while blue stays at 1 as a second check.
        AddPicture("case" + std::to_string(i) + ".png",
                   ColumnTexture({{cases[i].channel, cases[i].channel, 1.0f, 1.0f}}), cases[i].divideNum);
    }
    ASSERT_TRUE(Generate().ok);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each picture has a single opaque texel, so its colour is entry 1, behind the clear
        // entry.
        const Color entry = database->pictures[i].palette.at(1);
        // Compared exactly and not within a tolerance, since the cases around 0.29 and 0.53 turn
        // on the last bit of the float.
        EXPECT_EQ(entry.r, cases[i].reduced)
            << "divideNum " << cases[i].divideNum << ", " << cases[i].channel;
        EXPECT_EQ(entry.g, cases[i].reduced);
        // Integer division first, as in the reduction: for 1, 10 and 100 the product is 100 each
        // time, so blue stays 1.
        EXPECT_EQ(entry.b, (100 / cases[i].divideNum * cases[i].divideNum) / 100.0f);
        EXPECT_EQ(entry.a, 1.0f);
    }
}

TEST_F(PictureDataBaseGenerate, AZeroDivideNumIsRepairedToOneWithOneMessagePerRecord) {
    AddPicture("zero.png", FilledTexture(3, 3, {0.537f, 0.0f, 0.0f, 1.0f}), 0);
    AddPicture("ten.png", FilledTexture(2, 2, {0.537f, 0.0f, 0.0f, 1.0f}), 10);
    AddPicture("zero-again.png", FilledTexture(2, 2, Color::white()), 0);
    ASSERT_TRUE(Generate().ok);

    EXPECT_EQ(database->pictures[0].divideNum, 1);
    EXPECT_EQ(database->pictures[1].divideNum, 10);
    EXPECT_EQ(database->pictures[2].divideNum, 1);
    // Shows that the repaired value is also used in the same run: 0.537 is cut with divideNum 1 to
    // 0.53.
    EXPECT_EQ(database->pictures[0].palette.at(1).r, 0.53f);
    // Two records had 0, and the first has nine texels, so the message comes per record and not
    // per texel.
    EXPECT_EQ(run.log().Count(ZeroDivideMessage), 2);
}

TEST_F(PictureDataBaseGenerate, GridColumnsRunFromTheLeftEdgeEachFromTheBottomRow) {
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    Texture texture(15, 15);
    // The texels are set in another order than the palette is expected in, so the palette can only
    // follow the scan.
    texture.SetTexel(14, 0, blue);
    texture.SetTexel(0, 14, green);
    texture.SetTexel(0, 0, red);
    texture.SetTexel(7, 3, red);
    AddPicture("orientation.png", texture);
    ASSERT_TRUE(Generate().ok);

    const Palette& record = database->pictures[0];
    ASSERT_EQ(record.twoGrid.size(), 15u);
    for (const game::GridElement& column : record.twoGrid) {
        ASSERT_EQ(column.gridElements.size(), 15u);
    }
    // This order proves a scan column by column: column 0 gives red at the bottom and green at the
    // top, column 7 red again, column 14 blue. A scan row by row would meet blue before green.
    // Texels that were not set count as empty.
    EXPECT_EQ(record.palette, (std::vector<Color>{Color::clear(), red, green, blue}));
    std::vector<std::uint8_t> left(15, 0);
    left[0] = 1;
    left[14] = 2;
    EXPECT_EQ(Cells(record, 0), left);
    EXPECT_EQ(Cells(record, 14)[0], 3);
    EXPECT_EQ(Cells(record, 7)[3], 1);
    EXPECT_EQ(record.width(), 15);
    EXPECT_EQ(record.height(), 15);
}

TEST_F(PictureDataBaseGenerate, RunningTwiceGivesTheSameRecords) {
    AddPicture("one.png", ColumnTexture({Color::white(), {0.3f, 0.6f, 0.9f, 1.0f}, Color::clear()}), 0);
    Texture wide(4, 2);
    wide.SetTexel(3, 1, {0.5f, 0.25f, 0.125f, 1.0f});
    AddPicture("two.png", wide, 10);
    ASSERT_TRUE(Generate().ok);
    // A copy, because the second run writes its results into the same records.
    const std::vector<Palette> once = database->pictures;
    ASSERT_TRUE(Generate().ok);

    ASSERT_EQ(database->pictures.size(), once.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(database->pictures[i].palette, once[i].palette);
        ASSERT_EQ(database->pictures[i].twoGrid.size(), once[i].twoGrid.size());
        for (std::size_t column = 0; column < once[i].twoGrid.size(); ++column) {
            EXPECT_EQ(Cells(database->pictures[i], column), Cells(once[i], column));
        }
    }
    // The first run repaired the 0 to 1 in the record itself, so the second run finds nothing to
    // report.
    EXPECT_EQ(run.log().Count(ZeroDivideMessage), 1);
}

TEST_F(PictureDataBaseGenerate, PicturesAtTheLimitsAreBuilt) {
    // 255 colours and the clear entry make 256, the most a palette may hold; the last index is
    // then 255, the largest a std::uint8_t can store.
    Texture colourful(255, 1);
    for (int x = 0; x < 255; ++x) {
        colourful.SetTexel(x, 0, DistinctColor(x));
    }
    AddPicture("colourful.png", colourful);
    // 64 x 64 is 4096 filled cells, exactly the limit.
    AddPicture("large.png", FilledTexture(64, 64, Color::white()));
    ASSERT_TRUE(Generate().ok);

    EXPECT_EQ(database->pictures[0].palette.size(), 256u);
    EXPECT_EQ(Cells(database->pictures[0], 0)[0], 1);
    EXPECT_EQ(database->pictures[0].twoGrid[254].gridElements[0], 255);
    EXPECT_EQ(database->pictures[1].palette.size(), 2u);
}

TEST_F(PictureDataBaseGenerate, AFailingPictureStopsGenerateBeforeAnyRecordChanges) {
    // 256 distinct colours and the clear entry come to 257, one too many.
    Texture tooColourful(256, 1);
    for (int x = 0; x < 256; ++x) {
        tooColourful.SetTexel(x, 0, DistinctColor(x));
    }
    // 65 x 64 would be 4160 filled cells. Clearing rows 1 to 63 of the last column takes away 63
    // and leaves 4097, one past the limit.
    Texture tooLarge = FilledTexture(65, 64, Color::white());
    for (int y = 1; y < 64; ++y) {
        tooLarge.SetTexel(64, y, Color::clear());
    }
    // An alpha of 0.99 is not opaque, so all six texels become empty cells.
    Texture nearlyOpaque = FilledTexture(3, 2, {1.0f, 1.0f, 1.0f, 0.99f});
    struct Case {
        std::string sprite;
        TextureRead read;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"missing.png", TextureRead::Failure("no such file"),
         "picture 1 (sprite missing.png) cannot be read: no such file"},
        {"colourful.png", TextureRead::Success(tooColourful),
         "picture 1 (sprite colourful.png) has 257 palette entries, more than 256"},
        {"large.png", TextureRead::Success(tooLarge),
         "picture 1 (sprite large.png) has 4097 filled cells, more than 4096"},
        {"wide.png", TextureRead::Success(Texture(257, 1)),
         "picture 1 (sprite wide.png) has 257 x 1 cells, more than 256 on a side"},
        {"empty.png", TextureRead::Success(Texture(4, 4)),
         "picture 1 (sprite empty.png) has only empty cells"},
        {"faint.png", TextureRead::Success(nearlyOpaque),
         "picture 1 (sprite faint.png) has only empty cells"},
    };
    // The failing picture stands at index 1 behind a good one that could be built. This shows that
    // the database is checked as a whole before the first record is written.
    for (const Case& failing : cases) {
        database->pictures.clear();
        reads.clear();
        AddPicture("good.png", ColumnTexture({Color::white()}), 0);
        // Contents from an earlier run, which have to survive the failure.
        database->pictures[0].palette = {Color::clear(), {0.5f, 0.5f, 0.5f, 1.0f}};
        database->pictures[0].twoGrid = {{{1}}};
        AddPicture(failing.sprite, failing.read);
        // A failed read is dropped from the map so that the reader itself reports the missing
        // file, with the same text.
        if (!failing.read.texture) {
            reads.erase(failing.sprite);
        }

        const game::DataResult result = Generate();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, failing.fault);
        // A successful run would have repaired this to 1, so a 0 shows that even the repair waits
        // until every picture has passed.
        EXPECT_EQ(database->pictures[0].divideNum, 0) << failing.sprite;
        EXPECT_EQ(database->pictures[0].palette.size(), 2u) << failing.sprite;
        EXPECT_EQ(database->pictures[0].twoGrid.size(), 1u) << failing.sprite;
        EXPECT_TRUE(database->pictures[1].palette.empty()) << failing.sprite;
    }
    // The log is not cleared between the cases, so this covers all of them: a run that fails
    // reports no repair either.
    EXPECT_EQ(run.log().Count(ZeroDivideMessage), 0);
}
