// The player's pictures in the store: kept as text under ids never given twice, at most a hundred, and
// there again at the next start.
#include "game/import/MyPictures.h"
#include "game/core/SaveKeys.h"
#include "game/import/ImportedPicture.h"
#include "game/import/StoredPicture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

using game::MyPictures;
using game::Palette;

// A small picture whose colours tell it from another of the same seed.
Palette Picture(int seed) {
    // The seed shifts the red channel, which is at most seed * 20 + 110. The seeds used here go up
    // to 7, which gives 250 and still fits a byte; from seed 8 on the cast would wrap. The single
    // clear pixel at (0, 0) brings transparency into the record as well.
    game::RgbaImage image(12, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            image.At(x, y) = {static_cast<std::uint8_t>(seed * 20 + x * 10),
                              static_cast<std::uint8_t>(y * 30), 90,
                              static_cast<std::uint8_t>(x == 0 && y == 0 ? 0 : 255)};
        }
    }
    // std::get throws when Make returns anything but a Palette, so a fixture that cannot be made
    // ends the test at once.
    return std::get<Palette>(game::ImportedPicture::Make(image, 24));
}

// A refusal fails the running test here and yields 0, which no test expects as an id, since ids
// start at 1.
int Kept(const Palette& record) {
    const auto kept = MyPictures::Keep(record);
    EXPECT_TRUE(std::holds_alternative<int>(kept));
    return std::holds_alternative<int>(kept) ? std::get<int>(kept) : 0;
}

// Goes through Load, so a record that does not read is absent from the result, and the order is
// the one Load gives.
std::vector<int> Ids() {
    std::vector<int> ids;
    for (const game::MyPicture& picture : MyPictures::Load()) {
        ids.push_back(picture.id);
    }
    return ids;
}

// Two records count as equal when their stored texts are equal, so this compares exactly what
// Write puts down.
bool SameCells(const Palette& a, const Palette& b) {
    return game::StoredPicture::Write(a) == game::StoredPicture::Write(b);
}

TEST(StoredPicture, ARecordReadsBackAsItWasWrittenAndADamagedOneIsRefusedNamingItsLine) {
    const Palette record = Picture(3);
    Palette read;
    // Read returns nullopt on success and the text of the fault otherwise.
    ASSERT_EQ(game::StoredPicture::Read(game::StoredPicture::Write(record), read), std::nullopt);
    EXPECT_EQ(read.width(), record.width());
    EXPECT_EQ(read.palette.size(), record.palette.size());
    for (std::size_t x = 0; x < record.twoGrid.size(); ++x) {
        EXPECT_EQ(read.twoGrid[x].gridElements, record.twoGrid[x].gridElements);
    }
    EXPECT_LE(game::StoredPicture::Write(record).size(), MyPictures::MaxStoredBytes);

    const struct {
        const char* text;
        const char* fault;
    } damaged[] = {
        {"", "line 1"},
        {"65 2\nff0000\naa\naa\n", "line 1"},
        {"2 2\nff00zz\naa\naa\n", "line 2"},
        {"2 2\n\n..\n..\n", "line 2"},
        {"2 2\nff0000 00ff00\nab\na\n", "line 4"},
        {"2 2\nff0000 00ff00\nab\nac\n", "line 4"},
        {"2 2\nff0000\n..\n..\n", "the picture"},
    };
    for (const auto& bad : damaged) {
        SCOPED_TRACE(bad.text);
        // The target starts as a copy of a good record, so a Read that filled in part of it before
        // refusing would show in the comparison below.
        Palette untouched = record;
        const std::optional<std::string> fault = game::StoredPicture::Read(bad.text, untouched);
        ASSERT_TRUE(fault.has_value());
        // rfind with position 0 matches at the start and nowhere else, so the fault has to begin
        // with the place it names.
        EXPECT_EQ(fault->rfind(bad.fault, 0), 0u) << *fault;
        EXPECT_TRUE(SameCells(untouched, record)) << "a refused read changes nothing";
    }
}

TEST(MyPictures, KeptPicturesLoadInOrderAndADeletedIdIsNeverGivenAgain) {
    testing_support::TestEngine run;
    const int first = Kept(Picture(1));
    const int second = Kept(Picture(2));
    // The solve is marked before the delete so that there is a completion key for Delete to
    // remove, which is checked below.
    MyPictures::MarkCompleted(first);
    MyPictures::Delete(first);
    // Handing out the lowest free id would give 1 here, and counting the pictures left would give
    // 2.
    const int third = Kept(Picture(3));

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3) << "the deleted picture's id is not given again";
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(SameCells(MyPictures::Load()[1].record, Picture(3)));
    EXPECT_FALSE(game::SaveKeys::MyPictureRecord.At(first).IsSet());
    EXPECT_FALSE(game::SaveKeys::MyPictureComplete.At(first).IsSet());
    EXPECT_FALSE(MyPictures::IsCompleted(third));
}

TEST(MyPictures, AHundredAreKeptAndTheNextIsRefusedLeavingThemAsTheyWere) {
    testing_support::TestEngine run;
    const Palette record = Picture(4);
    for (int i = 0; i < MyPictures::MaxPictures; ++i) {
        // The same record goes in each time: equal pictures are kept side by side under ids of
        // their own.
        Kept(record);
    }
    const std::string list = game::SaveKeys::MyPictureList.Get();
    const auto refused = MyPictures::Keep(record);
    ASSERT_TRUE(std::holds_alternative<game::ImportFault>(refused));
    EXPECT_EQ(std::get<game::ImportFault>(refused).refusal, game::ImportRefusal::LimitReached);
    EXPECT_EQ(game::SaveKeys::MyPictureList.Get(), list);
    // The refused picture would have had this id, so nothing may be stored under it.
    EXPECT_FALSE(game::SaveKeys::MyPictureRecord.At(MyPictures::MaxPictures + 1).IsSet());

    MyPictures::Delete(50);
    // The refused attempt used up no id, and the freed 50 stays unused.
    EXPECT_EQ(Kept(record), MyPictures::MaxPictures + 1) << "a place freed takes a new picture";
}

TEST(MyPictures, PicturesAndTheirSolvesAreThereAtTheNextStart) {
    // The folder is declared ahead of both engines so that it outlives them; the inner block ends
    // the first engine before the second one opens the same data.
    testing_support::TempFolder data;
    int id = 0;
    {
        testing_support::TestEngine first(1, data.path());
        Kept(Picture(5));
        id = Kept(Picture(6));
        MyPictures::MarkCompleted(id);
    }
    testing_support::TestEngine second(1, data.path());
    const std::vector<game::MyPicture> pictures = MyPictures::Load();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(SameCells(pictures[1].record, Picture(6)));
    EXPECT_TRUE(MyPictures::IsCompleted(id));
    EXPECT_FALSE(MyPictures::IsCompleted(pictures[0].id));
    // Two pictures were kept before the restart, so the next id is 3: the numbering carries on
    // instead of starting over.
    EXPECT_EQ(Kept(Picture(7)), 3);
}

// A record damaged in the store is left out, with one error, and the others still load.
TEST(MyPictures, ARecordThatDoesNotReadIsLeftOutWithAnErrorNamingItsKey) {
    testing_support::TestEngine run;
    Kept(Picture(1));
    const int damaged = Kept(Picture(2));
    Kept(Picture(3));
    // Writes to the key directly, past Keep, as no picture would be stored with a colour line like
    // "zz".
    game::SaveKeys::MyPictureRecord.At(damaged).Set("3 3\nzz\n");
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3}));
    std::vector<std::string> errors;
    for (const engine::LogLine& line : run.log().Lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.message);
        }
    }
    ASSERT_EQ(errors.size(), 1u);
    // The quotes are part of the search, so a longer key such as MyPicture20 would not match.
    EXPECT_NE(errors[0].find("\"MyPicture2\""), std::string::npos) << errors[0];
}

} // namespace
