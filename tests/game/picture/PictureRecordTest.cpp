/*
 * Holds the rule for valid picture records, PictureRecord::FindFault, to its limits and to the
 * exact text of each fault. One test passes records that lie just on the limits. The other takes
 * the table from Faults() and sends every record through three places: the rule itself, a save and
 * load through DatabaseFile, and a build in the test scene. All three have to give the same fault
 * text, each with its own prefix.
 */
#include "game/picture/PictureRecord.h"
#include "game/picture/DatabaseFile.h"
#include "tests/game/picture/PictureTestScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using game::Palette;
using game::PictureRecord;
using testing_support::FullPicture;
using testing_support::PictureTestScene;
using testing_support::TempFolder;

namespace {

Palette WithDivideNum(int divideNum) {
    Palette record = FullPicture(2, 2);
    record.divideNum = divideNum;
    return record;
}

// A grid as large as a side allows, with one filled cell.
Palette Sparse(int width, int height) {
    // Starts with every cell empty and then fills only the top cell of the last column, so the far
    // corner of the grid is in use.
    Palette record = FullPicture(width, height, 0);
    record.twoGrid[static_cast<std::size_t>(width - 1)].gridElements[static_cast<std::size_t>(height - 1)] =
        1;
    return record;
}

Palette WithPaletteOf(std::size_t entries) {
    Palette record = FullPicture(2, 2);
    // Pads the five test colours with white, or cuts them if fewer are asked for; the cells keep
    // index 1.
    record.palette.resize(entries, engine::Color::white());
    return record;
}

// One bad record with the text the rule must give for it; name only labels a failed check.
struct Fault {
    std::string name;
    Palette record;
    std::string fault;
};

// Some records break more than one rule, and the text then fixes which one is reported first. The
// 1 x 257 column holds only empty cells, yet its length is named; the record without a palette is
// empty too, yet its cell index is named.
std::vector<Fault> Faults() {
    Palette ragged = FullPicture(3, 4);
    // Column 2 now has 3 cells against the 4 of column 0, the column the others are measured by.
    ragged.twoGrid[2].gridElements.pop_back();
    Palette noCells = FullPicture(2, 1);
    noCells.twoGrid[0].gridElements.clear();
    noCells.twoGrid[1].gridElements.clear();
    Palette outside = FullPicture(3, 4);
    // The test palette has entries 0 to 4, so 5 is the first index outside it.
    outside.twoGrid[2].gridElements[1] = 5;
    // Even the index 0 of an empty cell needs a palette entry to point to.
    Palette noPalette = FullPicture(2, 2, 0);
    noPalette.palette.clear();
    return {
        {"no columns", FullPicture(0, 0), "has no columns"},
        {"columns without cells", noCells, "has columns without cells"},
        {"ragged", ragged, "has columns of unequal length: column 2 has 3 cells, column 0 has 4"},
        {"too many filled cells", FullPicture(65, 64), "has 4160 filled cells, more than 4096"},
        {"too wide", FullPicture(257, 1), "has 257 x 1 cells, more than 256 on a side"},
        {"too long a column", FullPicture(1, 257, 0), "has 1 x 257 cells, more than 256 on a side"},
        {"a divideNum past 100", WithDivideNum(101), "has divideNum 101, outside 0 to 100"},
        {"too many colours", WithPaletteOf(257), "has 257 palette entries, more than 256"},
        {"a cell outside the palette", outside,
         "has cell index 5 at column 2, row 1, outside its palette of 5 entries"},
        {"an empty cell without a palette", noPalette,
         "has cell index 0 at column 0, row 0, outside its palette of 0 entries"},
        {"only empty cells", FullPicture(3, 3, 0), "has only empty cells"},
    };
}

} // namespace

// The pool bounds the filled cells, not the grid: a sparse picture may be far larger than 64 x 64.
TEST(PictureRecordRule, RecordsAtTheLimitsPass) {
    Palette colourful = WithPaletteOf(256);
    // 255 is the last index of a palette of 256 entries.
    colourful.twoGrid[1].gridElements[1] = 255;
    // 64 x 64 and 256 x 16 both fill exactly 4096 cells, while the sparse 256 x 256 grid has the
    // longest sides allowed and a single filled cell.
    const Palette records[] = {FullPicture(64, 64), FullPicture(256, 16), Sparse(80, 60),
                               Sparse(256, 256),    FullPicture(1, 1),    colourful,
                               WithDivideNum(0),    WithDivideNum(100)};
    for (const Palette& record : records) {
        EXPECT_EQ(PictureRecord::FindFault(record), std::nullopt)
            << record.width() << " x " << record.height() << ", divideNum " << record.divideNum;
    }
    EXPECT_EQ(PictureRecord::FindFault(WithDivideNum(-1)), "has divideNum -1, outside 0 to 100");
    EXPECT_EQ(PictureRecord::FindSizeFault(256, 256), std::nullopt);
    // The size rule needs only the two numbers, so an oversized picture can be refused without a
    // grid of 900 million cells being made.
    EXPECT_EQ(PictureRecord::FindSizeFault(30000, 30000), "has 30000 x 30000 cells, more than 256 on a side");
}

// The loader and the builder hold a record to the one rule and report its text.
TEST(PictureRecordRule, TheLoaderAndTheBuilderRefuseEachFaultWithTheRulesText) {
    PictureTestScene scene;
    scene.FillPool();
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "gallery.json";
    // The content is no real PNG; the load is still expected to name the record's fault and not
    // the sprite.
    std::ofstream(folder.path() / "cat.png") << "png";
    for (const Fault& bad : Faults()) {
        EXPECT_EQ(PictureRecord::FindFault(bad.record), bad.fault) << bad.name;

        game::PictureDataBase& database = *scene.database;
        database.pictures = {bad.record};
        database.pictures[0].sprite =
            std::make_shared<const engine::Sprite>(engine::Sprite{folder.path() / "cat.png"});
        // Saving does not refuse a bad record, which is how the fault reaches the file for Load to
        // find.
        ASSERT_TRUE(game::DatabaseFile(file).Save(database).ok);
        EXPECT_EQ(game::DatabaseFile(file).Load(database).error, file.string() + ": picture 0: " + bad.fault);

        // Set again because Load has just worked on this same database, and the build needs the
        // bad record at index 0.
        database.pictures = {bad.record};
        // The whole list of messages is compared below, so anything logged earlier has to go.
        scene.run.log().Clear();
        // No step follows, so the builder has to refuse the record as soon as its routine is
        // started.
        scene.Build(0);
        EXPECT_EQ(
            scene.run.log().Messages(),
            std::vector<std::string>{
                "CreatePicture: cannot build picture 0 of database 'Gallery': the picture " + bad.fault})
            << bad.name;
    }
}
