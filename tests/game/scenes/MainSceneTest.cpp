#include "game/scenes/MainScene.h"

#include "engine/loop/Engine.h"
#include "engine/objects/SceneManager.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "tests/support/DragDriver.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using game::SceneSettings;
using testing_support::TestEngine;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

game::DataResult AnySprite(const std::filesystem::path&) {
    return {};
}

} // namespace

// A copy of the committed databases beside the committed pictures, so a test can spoil one file.
struct ContentCopy {
    ContentCopy() {
        std::filesystem::create_directories(folder.path() / "databases");
        std::filesystem::create_directory_symlink(Content / "pictures", folder.path() / "pictures");
        for (const char* name : {"gallery.json", "puzzle.json", "tutorial.json"}) {
            std::filesystem::copy_file(Content / "databases" / name, folder.path() / "databases" / name);
        }
    }
    std::filesystem::path Database(const char* name) const { return folder.path() / "databases" / name; }

    testing_support::TempFolder folder;
};

// Every fault ends the load with an error naming the database file and picture, and leaves the content as
// it was.
TEST(MainScene, ContentThatCannotBeReadStopsTheLoadWithAnErrorNamingTheFileAndPicture) {
    struct Case {
        const char* database;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tutorial.json", R"({"pictures": [{"sprite": 5}]})",
         "picture 0: field \"sprite\" must be a file path"},
        {"puzzle.json",
         R"({"pictures": [{"sprite": "missing.png", "palette": [[0, 0, 0, 0], [1, 0, 0, 1]],
                           "twoGrid": [{"gridElements": [1]}]}]})",
         "picture 0: sprite file "},
    };
    TestEngine run;
    game::MainSceneContent content;
    content.tutorial.editorNumber = 7;
    for (const Case& c : cases) {
        ContentCopy copy;
        std::ofstream(copy.Database(c.database)) << c.text;
        const game::DataResult loaded = game::MainScene::LoadContent(copy.folder.path(), AnySprite, content);
        EXPECT_FALSE(loaded.ok) << c.database;
        EXPECT_TRUE(loaded.error.starts_with(copy.Database(c.database).string() + ": " + c.error))
            << loaded.error;
    }

    const auto refuseEvery = [](const std::filesystem::path&) {
        return game::DataResult::Failure("not a PNG");
    };
    const game::DataResult loaded = game::MainScene::LoadContent(Content, refuseEvery, content);
    EXPECT_TRUE(loaded.error.starts_with((Content / "databases" / "gallery.json").string() +
                                         ": picture 0: sprite file "))
        << loaded.error;
    EXPECT_TRUE(loaded.error.ends_with(".png does not decode as an image: not a PNG")) << loaded.error;

    EXPECT_EQ(content.tutorial.editorNumber, 7);
    EXPECT_TRUE(content.gallery.pictures.empty());
}

TEST(MainScene, TextsLackingKeysTheInterfaceShowsStopTheLoadNamingEveryKey) {
    TestEngine run;
    testing_support::TempFolder folder;
    const std::filesystem::path copy = folder.path() / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    std::ifstream in(Content / "texts.json");
    std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string key : {"\"GAME_TITLE\"", "\"HINT_TITLE\""}) {
        texts.replace(texts.find(key), key.size(), "\"UNUSED_" + key.substr(1));
    }
    std::ofstream(copy / "texts.json") << texts;
    game::MainSceneContent content;
    const game::DataResult loaded = game::MainScene::LoadContent(copy, AnySprite, content);
    EXPECT_EQ(loaded.error, (copy / "texts.json").string() +
                                ": the interface shows keys that no text has: HINT_TITLE, GAME_TITLE");
    EXPECT_TRUE(content.texts.empty());
}

// A picture a level can play must have its title in the texts; one without stops the load, naming it.
TEST(MainScene, APictureWithoutATitleStopsTheLoadNamingThePicture) {
    TestEngine run;
    testing_support::TempFolder folder;
    const std::filesystem::path copy = folder.path() / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    std::ifstream in(Content / "texts.json");
    std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "\"PICTURE_CAT\"";
    texts.replace(texts.find(key), key.size(), "\"UNUSED_CAT\"");
    std::ofstream(copy / "texts.json") << texts;
    game::MainSceneContent content;
    const game::DataResult loaded = game::MainScene::LoadContent(copy, AnySprite, content);
    EXPECT_EQ(loaded.error, (copy / "databases" / "gallery.json").string() + ": picture 3 (" +
                                (copy / "pictures" / "gallery" / "cat.png").string() +
                                ") has no title: no text has the key PICTURE_CAT");
    EXPECT_TRUE(content.gallery.pictures.empty());
}
