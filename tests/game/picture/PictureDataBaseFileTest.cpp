/*
 * Checks how picture databases are read from JSON, validated and written back. Read checks the
 * form of the file and accepts records that have no grid yet, while Load also demands records that
 * the builder can use and sprite files that exist. Both give errors that begin with the file's
 * path, and both leave the database as it was when they fail. Most tests write a file, fill the
 * database with marker values, call one of the two and compare the message and the markers. The
 * last test takes a database through Save and back.
 */
#include "engine/objects/GameObject.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using engine::Color;
using game::DatabaseFile;
using game::PictureDataBase;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// A database file in databases/ with its sprites in pictures/, as in the content folder.
struct PictureDataBaseFile : ::testing::Test {
    // Members are initialised in the order they are declared: file is built from folder, and the
    // database object is created after the engine it lives in, so the order must be kept.
    TestEngine run;
    TempFolder folder;
    std::filesystem::path file = folder.path() / "databases" / "gallery.json";
    PictureDataBase* database = engine::GameObject::Create("database")->AddComponent<PictureDataBase>();

    PictureDataBaseFile() {
        std::filesystem::create_directories(folder.path() / "databases");
        std::filesystem::create_directories(folder.path() / "pictures");
        // The file holds just the text "png" and is no real image. Load needs it to exist but does
        // not decode it.
        std::ofstream(folder.path() / "pictures" / "cat.png") << "png";
    }

    void Write(const std::string& text) const {
        // Binary mode keeps the bytes as given, which the expected line and column numbers rely
        // on. The stream is a temporary, closed at the end of the statement, so the text is on
        // disk before anything reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    std::string Text() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A database whose first picture is sound, with the second given as JSON.
    void WriteWithSecondPicture(const std::string& picture) const {
        Write(R"({"editorNumber": 3, "pictures": [)" + Picture() + ", " + picture + "]}");
    }

    // The defaults make a sound record of two columns with two cells each, so a test passes just
    // the part it wants to break.
    static std::string
    Picture(const std::string& palette = "[[0,0,0,0],[1,0.5,0,1]]",
            const std::string& grid = R"([{"gridElements": [0,1]}, {"gridElements": [1,1]}])",
            const std::string& sprite = "../pictures/cat.png") {
        return R"({"divideNum": 10, "sprite": ")" + sprite + R"(", "countAdsForOpen": 2, "palette": )" +
               palette + R"(, "twoGrid": )" + grid + "}";
    }

    // The database as a loaded, sound one, so that a failed load can show it kept everything.
    void FillDatabase() {
        // These markers differ from the 3 and 2 that the written files hold, and one picture
        // differs from their two, so a partly applied load would show.
        database->editorNumber = 7;
        database->pictures.resize(1);
        database->pictures[0].countAdsForOpen = 9;
    }
};

} // namespace

TEST_F(PictureDataBaseFile, LoadReadsTheRecordsAndResolvesSpritesFromTheFilesFolder) {
    Write(R"({"editorNumber": 3, "pictures": [)" + Picture() + "]}");
    const game::DataResult result = DatabaseFile(file).Load(*database);
    ASSERT_TRUE(result.ok) << result.error;

    EXPECT_EQ(database->editorNumber, 3);
    ASSERT_EQ(database->pictures.size(), 1u);
    const game::Palette& record = database->pictures[0];
    EXPECT_EQ(record.divideNum, 10);
    EXPECT_EQ(record.countAdsForOpen, 2);
    // Palette and cells are compared whole, so order and length count as well as the values.
    EXPECT_EQ(record.palette, (std::vector<Color>{Color::clear(), {1.0f, 0.5f, 0.0f, 1.0f}}));
    ASSERT_EQ(record.twoGrid.size(), 2u);
    EXPECT_EQ(record.twoGrid[0].gridElements, (std::vector<std::uint8_t>{0, 1}));
    EXPECT_EQ(record.twoGrid[1].gridElements, (std::vector<std::uint8_t>{1, 1}));
    ASSERT_TRUE(record.sprite);
    // "../pictures/cat.png" is resolved from databases/, not from the working directory. The
    // expected path is canonical too, because the temporary folder itself may be reached through a
    // symbolic link.
    EXPECT_EQ(record.sprite->texturePath, std::filesystem::canonical(folder.path() / "pictures" / "cat.png"));
    // The size cannot come from cat.png, which is no image; it matches the grid's two columns of
    // two cells.
    EXPECT_EQ(record.sprite->width, 2);
    EXPECT_EQ(record.sprite->height, 2);
    EXPECT_EQ(record.sprite->pixelsPerUnit, 1.0f);
}

TEST_F(PictureDataBaseFile, LoadRefusesARecordTheBuilderCannotUseAndKeepsWhatTheDatabaseHeld) {
    std::string tooManyEntries = "[[0,0,0,0]";
    // The clear entry plus 256 more make 257, one over the limit. A cell is one byte, so it could
    // not refer to an entry beyond 255 anyway.
    for (int entry = 1; entry < 257; ++entry) {
        tooManyEntries += ",[1,1,1,1]";
    }
    tooManyEntries += "]";
    // Sixty-four full columns of 64 cells give 4096, and the first cell of a 65th makes 4097, the
    // smallest count that must be refused.
    std::string tooManyCells = "[";
    for (int column = 0; column < 65; ++column) {
        tooManyCells += std::string(column == 0 ? "" : ",") + R"({"gridElements": [)";
        for (int row = 0; row < 64; ++row) {
            tooManyCells += std::string(row == 0 ? "" : ",") + (column == 64 && row > 0 ? "0" : "1");
        }
        tooManyCells += "]}";
    }
    tooManyCells += "]";
    struct Case {
        std::string picture;
        std::string fault;
    };
    // The record with unequal columns holds only empty cells too, so its message also shows that
    // column lengths are checked before the filled cells. For the missing sprite the canonical
    // path is taken of the folder, since canonical throws for a file that does not exist.
    const std::vector<Case> cases = {
        {Picture("[[0,0,0,0]]", "[]"), "picture 1: has no columns"},
        {Picture("[[0,0,0,0]]", R"([{"gridElements": []}])"), "picture 1: has columns without cells"},
        {Picture("[[0,0,0,0]]", R"([{"gridElements": [0,0]}, {"gridElements": [0]}])"),
         "picture 1: has columns of unequal length: column 1 has 1 cells, column 0 has 2"},
        {Picture(tooManyEntries), "picture 1: has 257 palette entries, more than 256"},
        {Picture("[[0,0,0,0],[1,1,1,1]]", R"([{"gridElements": [0,1]}, {"gridElements": [2,0]}])"),
         "picture 1: has cell index 2 at column 1, row 0, outside its palette of 2 entries"},
        {Picture("[[0,0,0,0],[1,1,1,1]]", tooManyCells), "picture 1: has 4097 filled cells, more than 4096"},
        {Picture("[[0,0,0,0],[1,1,1,1]]", R"([{"gridElements": [0,0]}])"), "picture 1: has only empty cells"},
        {Picture("[[0,0,0,0],[1,0.5,0,1]]", R"([{"gridElements": [1]}])", "../pictures/dog.png"),
         "picture 1: sprite file " +
             (std::filesystem::canonical(folder.path()) / "pictures" / "dog.png").string() + " is missing"},
    };
    for (const Case& bad : cases) {
        WriteWithSecondPicture(bad.picture);
        // Filled again for each case, so every failed load is tested against the same known
        // content.
        FillDatabase();
        const game::DataResult result = DatabaseFile(file).Load(*database);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, file.string() + ": " + bad.fault);
        EXPECT_EQ(database->editorNumber, 7) << bad.fault;
        ASSERT_EQ(database->pictures.size(), 1u) << bad.fault;
        EXPECT_EQ(database->pictures[0].countAdsForOpen, 9) << bad.fault;
    }
}

// Uses Read, because these faults lie in the form of the file and must be caught even where
// unfinished records are allowed.
TEST_F(PictureDataBaseFile, BadFormIsRefusedNamingTheField) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // The sprite field is required by Read as well, so the later cases include a valid one to
    // reach the fault they are about.
    const std::string sprite = R"("sprite": "../pictures/cat.png")";
    // 4294967296 is 2 to the power 32, too large for 32 bits. Unknown names are refused so that a
    // misspelt field, such as "spirte", is reported and not silently replaced by its default.
    const std::vector<Case> cases = {
        {"", "is not valid JSON"},
        {"[]", R"(must hold an object with "editorNumber" and "pictures")"},
        {R"({"editorNumber": 0, "picture": []})", R"(unknown field "picture")"},
        {R"({"editorNumber": "0"})", R"(field "editorNumber" must be a 32-bit whole number)"},
        {R"({"editorNumber": 4294967296})", R"(field "editorNumber" must be a 32-bit whole number)"},
        {R"({"pictures": {}})", R"(field "pictures" must be a list of pictures)"},
        {R"({"pictures": [3]})", "picture 0: must be an object"},
        {R"({"pictures": [{"divideNum": 1}]})", R"(picture 0: field "sprite" is missing)"},
        {R"({"pictures": [{"sprite": 3}]})", R"(picture 0: field "sprite" must be a file path)"},
        {R"({"pictures": [{)" + sprite + R"(, "spirte": 1}]})", R"(picture 0: unknown field "spirte")"},
        {R"({"pictures": [{)" + sprite + R"(, "divideNum": -1}]})",
         R"(picture 0: field "divideNum" must be a whole number, 0 or more)"},
        {R"({"pictures": [{)" + sprite + R"(, "countAdsForOpen": 1.5}]})",
         R"(picture 0: field "countAdsForOpen" must be a whole number, 0 or more)"},
        {R"({"pictures": [{)" + sprite + R"(, "palette": [[0,0,0,0],[1,2,0,1]]}]})",
         R"(picture 0: field "palette": entry 1 must be [r, g, b, a] with each from 0 to 1)"},
        {R"({"pictures": [{)" + sprite + R"(, "palette": [[0,0,0]]}]})",
         R"(picture 0: field "palette": entry 0 must be [r, g, b, a] with each from 0 to 1)"},
        {R"({"pictures": [{)" + sprite + R"(, "twoGrid": [{"gridElements": [0, 256]}]}]})",
         R"(picture 0: field "twoGrid": column 0: field "gridElements" must be a list of whole numbers from 0 to 255)"},
        {R"({"pictures": [{)" + sprite + R"(, "twoGrid": [{"cells": []}]}]})",
         R"(picture 0: field "twoGrid": column 0: unknown field "cells")"},
    };
    for (const Case& bad : cases) {
        Write(bad.text);
        FillDatabase();
        const game::DataResult result = DatabaseFile(file).Read(*database);
        EXPECT_FALSE(result.ok) << bad.text;
        // Compares just the start of the message, since the one for invalid JSON goes on with the
        // position and the parser's own words.
        EXPECT_TRUE(result.error.starts_with(file.string() + ": " + bad.fault)) << result.error;
        EXPECT_EQ(database->editorNumber, 7) << bad.text;
    }
    const game::DataResult missing = DatabaseFile(folder.path() / "none.json").Load(*database);
    EXPECT_EQ(missing.error, (folder.path() / "none.json").string() + ": cannot be opened");
}

TEST_F(PictureDataBaseFile, AFaultInTheJsonIsAnErrorWithItsLineAndColumn) {
    struct Case {
        std::string text;
        std::string fault;
    };
    // The column is that of the last character read: in the first case 1e999 fills columns 18 to
    // 22, so 22 is reported. Both numbers are beyond the range of a double and are refused as
    // errors instead of becoming infinity. For input that ends too early the position lies just
    // after the last character.
    const std::vector<Case> cases = {
        {R"({"editorNumber": 1e999})", "line 1, column 22: number overflow parsing '1e999'"},
        {"{\n  \"pictures\": [\n    {\"sprite\": \"../pictures/cat.png\", \"palette\": [[0, 0, -1e400, "
         "0]]}\n  ]\n}",
         "line 3, column 63: number overflow parsing '-1e400'"},
        {"{\n  \"pictures\": [\n    {\"sprite\": \"../pictures/cat.png\",}\n  ]\n}",
         "line 3, column 38: syntax error while parsing object key - unexpected '}'; expected string "
         "literal"},
        {"{\n", "line 2, column 1: syntax error while parsing object key - unexpected end of input; expected "
                "string literal"},
        {"",
         "line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', "
         "or a literal"},
    };
    for (const Case& bad : cases) {
        Write(bad.text);
        // Load and Read must report the same text here, since the JSON is parsed before the rules
        // on which they differ apply.
        for (const bool load : {true, false}) {
            FillDatabase();
            const game::DataResult result =
                load ? DatabaseFile(file).Load(*database) : DatabaseFile(file).Read(*database);
            EXPECT_EQ(result.error, file.string() + ": is not valid JSON at " + bad.fault);
            EXPECT_EQ(database->editorNumber, 7) << bad.text;
        }
    }
}

TEST_F(PictureDataBaseFile, AFileThatCannotBeReadIsAnErrorNamingIt) {
    struct Case {
        std::filesystem::path path;
        std::string fault;
    };
    // Three different stages of failure: opening a path that does not exist, finding a folder
    // where a file belongs, and reading from a file that did open. The last case relies on Linux's
    // /proc.
    const std::vector<Case> cases = {
        {folder.path() / "none.json", "cannot be opened"},
        {folder.path() / "databases", "is a folder, not a file"},
        // Opens, then fails on the first read: the process's memory is unmapped at address 0.
        {"/proc/self/mem", "cannot be read"},
    };
    for (const Case& bad : cases) {
        for (const bool load : {true, false}) {
            FillDatabase();
            DatabaseFile databaseFile(bad.path);
            const game::DataResult result =
                load ? databaseFile.Load(*database) : databaseFile.Read(*database);
            EXPECT_EQ(result.error, bad.path.string() + ": " + bad.fault);
            EXPECT_EQ(database->editorNumber, 7) << bad.path;
        }
    }
}

TEST_F(PictureDataBaseFile, ReadTakesRecordsNotYetGeneratedWithTheirDefaults) {
    // The record has a sprite and an ad count but no palette or grid, as when a picture has been
    // listed by hand and its cells are still to be generated.
    Write(R"({"pictures": [{"sprite": "../pictures/cat.png", "countAdsForOpen": 1}]})");
    ASSERT_TRUE(DatabaseFile(file).Read(*database).ok);
    ASSERT_EQ(database->pictures.size(), 1u);
    EXPECT_EQ(database->editorNumber, 0);
    // The default for a missing divideNum is 1, while a missing editorNumber reads as 0.
    EXPECT_EQ(database->pictures[0].divideNum, 1);
    EXPECT_EQ(database->pictures[0].countAdsForOpen, 1);
    EXPECT_TRUE(database->pictures[0].twoGrid.empty());

    // The same file fails here, which shows the difference between the two calls: Load refuses a
    // record without columns that Read has just accepted.
    const game::DataResult load = DatabaseFile(file).Load(*database);
    EXPECT_EQ(load.error, file.string() + ": picture 0: has no columns");
}

TEST_F(PictureDataBaseFile, SaveWritesTheFormThatReadsBackExactly) {
    Write(
        R"({"editorNumber": 5, "pictures": [{"sprite": "../pictures/./cat.png"}, {"sprite": "../pictures/cat.png"}]})");
    // The same object reads and later saves, because it remembers the sprite texts it has read.
    // The needless "./" in the first path makes it visible whether that text is kept or rebuilt.
    DatabaseFile databaseFile(file);
    ASSERT_TRUE(databaseFile.Read(*database).ok);
    // Floats whose shortest text needs care: thirds, hundredths and one that rounds differently through a
    // double.
    const std::vector<Color> palette = {
        Color::clear(), {1.0f / 3.0f, 0.37f, 0.01f, 1.0f}, {7.038531e-26f, 0.53f, 1, 1}};
    // A divideNum of 0 differs from the default of 1, so it reads back as 0 only if Save really
    // writes it.
    database->pictures[0].divideNum = 0;
    database->pictures[0].palette = palette;
    database->pictures[0].twoGrid = {{{0, 1, 2}}, {{2, 2, 0}}};
    ASSERT_TRUE(databaseFile.Save(*database).ok);

    const std::string text = Text();
    EXPECT_NE(text.find(R"("sprite": "../pictures/./cat.png")"), std::string::npos)
        << "sprite text kept as written";
    EXPECT_NE(text.find(R"({"gridElements": [0, 1, 2]})"), std::string::npos) << "a column per line";
    // No temporary file may be left beside the database after a successful save.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

    // Read into a second, fresh database, so nothing set by hand on the first can hide a value
    // missing from the file.
    PictureDataBase* readBack = engine::GameObject::Create("read back")->AddComponent<PictureDataBase>();
    ASSERT_TRUE(DatabaseFile(file).Read(*readBack).ok);
    EXPECT_EQ(readBack->editorNumber, 5);
    ASSERT_EQ(readBack->pictures.size(), 2u);
    EXPECT_EQ(readBack->pictures[0].divideNum, 0);
    ASSERT_EQ(readBack->pictures[0].palette.size(), palette.size());
    for (std::size_t entry = 0; entry < palette.size(); ++entry) {
        const Color& read = readBack->pictures[0].palette[entry];
        // Each channel is compared with ==, so a value that returns off by a single rounding step
        // fails.
        EXPECT_TRUE(read.r == palette[entry].r && read.g == palette[entry].g && read.b == palette[entry].b &&
                    read.a == palette[entry].a)
            << "entry " << entry;
    }
    EXPECT_EQ(readBack->pictures[0].twoGrid[1].gridElements, (std::vector<std::uint8_t>{2, 2, 0}));
    // The two sprite texts differ in the file's first record alone; the second record must still
    // resolve to the same file after the round trip.
    EXPECT_EQ(readBack->pictures[1].sprite->texturePath, database->pictures[1].sprite->texturePath);

    ASSERT_TRUE(DatabaseFile(file).Save(*readBack).ok);
    EXPECT_NE(Text().find(R"("sprite": "../pictures/cat.png")"), std::string::npos)
        << "a sprite this file did not read is written relative to its folder";
}
