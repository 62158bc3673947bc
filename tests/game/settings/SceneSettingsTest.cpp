#include "game/settings/SceneSettings.h"

#include "engine/objects/GameObject.h"
#include "game/core/SaveManager.h"
#include "game/gameplay/LevelProgress.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/scenes/TutorialPlaylist.h"
#include "game/ui/UIController.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using game::DataResult;
using game::SceneSettings;
using testing_support::TempFolder;

namespace {

struct SettingsFile {
    TempFolder folder;
    std::filesystem::path path = folder.path() / "settings.json";

    DataResult Load(const std::string& text, SceneSettings& settings) const {
        std::ofstream(path) << text;
        return SceneSettings::Load(path, settings);
    }
};

template <class T> T* Dormant() {
    engine::GameObject* object = engine::GameObject::Create("defaults");
    object->SetActive(false);
    return object->AddComponent<T>();
}

} // namespace

TEST(SceneSettings, TheCommittedSettingsLoad) {
    SceneSettings settings;
    const DataResult loaded = SceneSettings::Load(
        std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content" / "settings.json", settings);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_FALSE(settings.targetAngles.empty());
}

TEST(SceneSettings, DefaultsAreTheComponentsDefaults) {
    testing_support::TestEngine run;
    const SceneSettings settings;
    const auto* save = Dormant<game::SaveManager>();
    EXPECT_EQ(settings.keyPrefix, save->keyPrefix);
    EXPECT_EQ(settings.disableSaving, save->disableSaving);
    const auto* rotate = Dormant<game::PictureRotate>();
    EXPECT_EQ(settings.sensitivity, rotate->sensitivity);
    EXPECT_EQ(settings.solveThreshold, rotate->solveThreshold);
    EXPECT_EQ(settings.targetAngles, rotate->targetAngles);
    const auto* builder = Dormant<game::CreatePicture>();
    EXPECT_EQ(settings.clusterChance, builder->clusterChance);
    EXPECT_EQ(settings.clusterChanceStep, builder->clusterChanceStep);
    const auto* progress = Dormant<game::LevelProgress>();
    EXPECT_EQ(settings.ratePromptEnabled, progress->ratePromptEnabled);
    EXPECT_EQ(settings.firstRateLevel, progress->firstRateLevel);
    EXPECT_EQ(settings.fadeSpeed, Dormant<game::UIController>()->fadeSpeed);
    EXPECT_EQ(settings.solvedPictureSeconds, Dormant<game::TutorialPlaylist>()->solvedPictureSeconds);
}

TEST(SceneSettings, KeysLeftOutKeepTheirDefaults) {
    SettingsFile file;
    SceneSettings settings;
    const DataResult loaded =
        file.Load(R"({"sensitivity": 90, "targetAngles": [[0, 0], [350, 180.5]], "clusterChanceStep": 7,
                      "analyticsEventFile": "events.jsonl", "disableSaving": true})",
                  settings);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(settings.sensitivity, 90);
    EXPECT_EQ(settings.targetAngles, (std::vector<engine::Vector2>{{0, 0}, {350, 180.5f}}));
    EXPECT_EQ(settings.clusterChanceStep, 7);
    EXPECT_EQ(settings.analyticsEventFile, std::filesystem::path("events.jsonl"));
    EXPECT_TRUE(settings.disableSaving);
    EXPECT_EQ(settings.clusterChance, SceneSettings{}.clusterChance);
    EXPECT_EQ(settings.keyPrefix, "");
}

TEST(SceneSettings, BadValuesAreErrorsNamingTheFileAndKey) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"sensitivty": 10})", "unknown key \"sensitivty\""},
        {R"({"disableSaving": 1})", "\"disableSaving\" must be true or false"},
        {R"({"keyPrefix": 3})", "\"keyPrefix\" must be a string"},
        {R"({"sensitivity": "fast"})", "\"sensitivity\" must be a number"},
        {R"({"sensitivity": 0})", "\"sensitivity\" must be a number above 0"},
        {R"({"solveThreshold": -0.5})", "\"solveThreshold\" must be a number above 0"},
        {R"({"clusterChance": 2.5})", "\"clusterChance\" must be a whole number of at least 0"},
        {R"({"clusterChanceStep": 0})", "\"clusterChanceStep\" must be a whole number of at least 1"},
        {R"({"firstRateLevel": 3000000000})", "\"firstRateLevel\" must be a whole number of at least 1"},
        {R"({"targetAngles": []})", "\"targetAngles\" must be a list of at least one [pitch, yaw] entry"},
        {R"({"targetAngles": [[0, 0], [10]]})", "\"targetAngles\" entry 1 must be [pitch, yaw] in degrees"},
        {R"({"targetAngles": [[0, 0], [-10, 5]]})",
         "\"targetAngles\" has an invalid entry: targetAngles[1] = (-10, 5) is not in read-back form"},
        {R"({"adFillRate": 1.5})", "\"adFillRate\" must be a share from 0 to 1"},
        {R"({"adLoadLatencyMs": -1})", "\"adLoadLatencyMs\" must be a whole number of at least 0"},
        {R"({"analyticsEventFile": ""})", "\"analyticsEventFile\" must name a file"},
        {R"({"solvedPictureSeconds": -1})", "\"solvedPictureSeconds\" must be a number of seconds"},
        {R"({"sensitivity": 10,})", "is not valid JSON"},
        {R"([1, 2])", "must hold one JSON object of settings"},
    };
    SettingsFile file;
    for (const Case& c : cases) {
        SceneSettings settings;
        settings.keyPrefix = "kept";
        const DataResult loaded = file.Load(c.text, settings);
        EXPECT_FALSE(loaded.ok) << c.text;
        EXPECT_NE(loaded.error.find(file.path.string() + ": "), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.expected), std::string::npos) << loaded.error;
        EXPECT_EQ(settings.keyPrefix, "kept") << c.text;
    }
}

TEST(SceneSettings, AFailedValueAfterGoodOnesLeavesTheSettingsAsTheyWere) {
    SettingsFile file;
    SceneSettings settings;
    const DataResult loaded =
        file.Load(R"({"keyPrefix": "new_", "sensitivity": 50, "fadeSpeed": 0})", settings);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("\"fadeSpeed\""), std::string::npos) << loaded.error;
    EXPECT_EQ(settings.keyPrefix, "");
    EXPECT_EQ(settings.sensitivity, SceneSettings{}.sensitivity);
}

TEST(SceneSettings, AMissingFileIsAnError) {
    TempFolder folder;
    SceneSettings settings;
    const DataResult loaded = SceneSettings::Load(folder.path() / "absent.json", settings);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.error, (folder.path() / "absent.json").string() + ": cannot be opened");
}
