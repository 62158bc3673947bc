#include "game/scenes/MainScene.h"

#include "engine/objects/SceneManager.h"
#include "engine/loop/Engine.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/scenes/TutorialPlaylist.h"
#include "tests/support/DragDriver.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>

using game::SceneSettings;
using testing_support::TestEngine;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

SceneSettings CommittedSettings() {
    SceneSettings settings;
    const game::DataResult loaded = SceneSettings::Load(Content / "settings.json", settings);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return settings;
}

void LoadMainScene(TestEngine& run, const SceneSettings& settings, const std::filesystem::path& content) {
    const int index = game::MainScene::Register(settings, content);
    engine::SceneManager::LoadScene(index);
    run.Step();
}

} // namespace

TEST(MainScene, TheTutorialPicturesArePlayedInTurnAndStartAgainAfterTheLast) {
    TestEngine run;
    const SceneSettings settings = CommittedSettings();
    LoadMainScene(run, settings, Content);
    auto* playlist = engine::FindFirstObjectByType<game::TutorialPlaylist>();
    ASSERT_NE(playlist, nullptr);
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    EXPECT_EQ(rotate.sensitivity, settings.sensitivity);
    const int count = static_cast<int>(game::DataBaseGetter::Instance().tutorialDatabase->pictures.size());
    ASSERT_GT(count, 0);

    testing_support::DragDriver driver(run);
    for (int round = 0; round <= count; ++round) {
        ASSERT_TRUE(run.StepUntil([&] { return rotate.RotationEnabled(); }, 600)) << "picture " << round;
        EXPECT_EQ(playlist->currentIndex(), round % count);
        ASSERT_TRUE(driver.DragTo(settings.targetAngles.front())) << "picture " << round;
    }
    for (const engine::LogLine& line : run.log().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
}

TEST(MainScene, ABrokenDatabaseIsLoggedAndTheSceneShowsNothing) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.path() / "databases");
    std::filesystem::create_directory_symlink(Content / "pictures", content.path() / "pictures");
    for (const char* name : {"gallery.json", "puzzle.json"}) {
        std::filesystem::copy_file(Content / "databases" / name, content.path() / "databases" / name);
    }
    std::ofstream(content.path() / "databases" / "tutorial.json") << R"({"pictures": [{"sprite": 5}]})";
    TestEngine run;
    LoadMainScene(run, CommittedSettings(), content.path());
    run.Step(60);
    EXPECT_EQ(game::DataBaseGetter::Instance().tutorialDatabase->pictures.size(), 0u);
    EXPECT_FALSE(game::DataBaseGetter::Instance().galleryDatabase->pictures.empty());
    EXPECT_TRUE(game::CreatePicture::Instance().PlacedObjects().empty());
    EXPECT_TRUE(
        run.log().Contains("TutorialPlaylist: the tutorial database is missing or empty; nothing is played"));
    bool named = false;
    for (const std::string& message : run.log().Messages()) {
        named = named ||
                (message.starts_with("MainScene: ") && message.find("tutorial.json") != std::string::npos);
    }
    EXPECT_TRUE(named);
}
