/*
 * Checks how the main scene's content is loaded and how settings reach the built scenes. The
 * loading tests spoil one file in a temporary copy of the content, or refuse the sprites of the
 * committed one, then call LoadContent and compare the error text and the content object, which a
 * failed load must leave untouched. The settings test registers the splash and main scenes with a
 * full set of unusual values, loads them one after the other and reads the values back from the
 * live components.
 */
#include "game/scenes/MainScene.h"

#include "engine/loop/Engine.h"
#include "engine/objects/SceneManager.h"
#include "game/ads/AdmobBackground.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Rate.h"
#include "game/core/SaveManager.h"
#include "game/gameplay/LevelProgress.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/scenes/SplashScene.h"
#include "game/settings/GameSettings.h"
#include "game/share/NativeShare.h"
#include "game/startup/LumivaroLogoScript.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Tutorial.h"
#include "tests/support/DragDriver.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using game::SceneSettings;
using testing_support::TestEngine;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

// Accepts whatever sprite it is given, since a default result counts as success. Errors in the
// tests that use it therefore come from the loader's own checks and not from decoding.
game::DataResult AnySprite(const std::filesystem::path&) {
    return {};
}

} // namespace

// A copy of the committed databases beside the committed pictures, so a test can spoil one file.
struct ContentCopy {
    // The databases are real copies because tests overwrite them. The pictures are only linked, so
    // nothing may be written under "pictures": it would land in the committed folder.
    ContentCopy() {
        std::filesystem::create_directories(folder.path() / "databases");
        std::filesystem::create_directory_symlink(Content / "pictures", folder.path() / "pictures");
        for (const char* name : {"gallery.json", "puzzle.json", "tutorial.json"}) {
            std::filesystem::copy_file(Content / "databases" / name, folder.path() / "databases" / name);
        }
    }
    std::filesystem::path Database(const char* name) const { return folder.path() / "databases" / name; }

    // The constructor's body can already use the folder, because members are built before the body
    // runs.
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
    // The first case has a field of the wrong type. The second has a well-formed entry whose
    // sprite file does not exist; its expected text stops before the path, which changes with the
    // temporary folder.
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
    // A marker value: a failed load that replaced or reset the tutorial would lose the 7 that is
    // looked for at the end.
    content.tutorial.editorNumber = 7;
    for (const Case& c : cases) {
        // A new copy for each case, so the fault of the previous case cannot be the one reported.
        ContentCopy copy;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadContent reads it.
        std::ofstream(copy.Database(c.database)) << c.text;
        const game::DataResult loaded = game::MainScene::LoadContent(copy.folder.path(), AnySprite, content);
        EXPECT_FALSE(loaded.ok) << c.database;
        EXPECT_TRUE(loaded.error.starts_with(copy.Database(c.database).string() + ": " + c.error))
            << loaded.error;
    }

    // Here the committed databases are used as they are and only the decoder fails. The load stops
    // at the first gallery picture, and its error must close with the decoder's own message.
    const auto refuseEvery = [](const std::filesystem::path&) {
        return game::DataResult::Failure("not a PNG");
    };
    const game::DataResult loaded = game::MainScene::LoadContent(Content, refuseEvery, content);
    EXPECT_TRUE(loaded.error.starts_with((Content / "databases" / "gallery.json").string() +
                                         ": picture 0: sprite file "))
        << loaded.error;
    EXPECT_TRUE(loaded.error.ends_with(".png does not decode as an image: not a PNG")) << loaded.error;

    // The same content object went through all three failed loads, so these two checks cover each
    // of them.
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
    // The quotes are part of the search, so a longer key that merely contains the name is not hit.
    // substr(1) drops the opening quote, which turns "GAME_TITLE" into "UNUSED_GAME_TITLE" with
    // both quotes in place. Each key must occur in the texts: otherwise find returns npos and
    // replace throws.
    for (const std::string key : {"\"GAME_TITLE\"", "\"HINT_TITLE\""}) {
        texts.replace(texts.find(key), key.size(), "\"UNUSED_" + key.substr(1));
    }
    std::ofstream(copy / "texts.json") << texts;
    game::MainSceneContent content;
    const game::DataResult loaded = game::MainScene::LoadContent(copy, AnySprite, content);
    // The whole message is compared, including the order of the keys. HINT_TITLE comes first
    // although it was renamed last, so the order is the loader's and not that of the loop above.
    EXPECT_EQ(loaded.error, (copy / "texts.json").string() +
                                ": the interface shows keys that no text has: HINT_TITLE, GAME_TITLE");
    EXPECT_TRUE(content.texts.empty());
}

// Each value of the settings reaches the field its entry names, in the scenes as the game builds them. Every
// value here differs from the default of the component it goes to.
TEST(MainScene, TheScenesGiveEachSettingToTheFieldItsEntryNames) {
    TestEngine run;
    testing_support::ScriptedAdvertising::Install();
    testing_support::ShippedContent shipped = testing_support::ReadShippedContent();
    SceneSettings settings;
    // No number or text is used for two entries, so a value that reached the wrong field would
    // show up in the comparisons below. Give a new entry a value of its own as well.
    settings.keyPrefix = "given_";
    settings.disableSaving = true;
    settings.sensitivity = 33;
    settings.solveThreshold = 2;
    settings.targetAngles = {{10, 20}};
    settings.clusterChance = 11;
    settings.clusterChanceStep = 12;
    settings.tutorialClusterChance = 13;
    settings.tutorialClusterChanceStep = 14;
    settings.ratePromptEnabled = false;
    settings.firstRateLevel = 15;
    settings.fadeSpeed = 16;
    settings.hudShowDelay = 17;
    settings.shareMessageSuffix = "suffix";
    settings.hintDelay = 18;
    settings.storeUrl = "https://example.com/store";
    settings.adAppId = "app";
    settings.adUnitIdInterstitial = "interstitial";
    settings.adUnitIdRewarded = "rewarded";
    settings.adUnitIdBanner = "banner";
    settings.bannerEnabled = false;
    settings.adRequestTimeout = 19;
    settings.usePendingPanel = true;
    settings.useGrantedPanel = true;
    settings.frameInterval = 0.25f;
    settings.loadDelay = 21;
    settings.askConsent = false;
    settings.socialPageUrl = "https://example.com/social";
    settings.microblogUrl = "https://example.com/microblog";
    settings.extraLinkUrl = "https://example.com/extra";
    settings.privacyPolicyUrl = "https://example.com/privacy";
    settings.limitFrameRate = false;
    // The splash scene has to be registered first: it takes the texts from the shipped content,
    // which the next line moves into the main scene.
    const int splash = game::SplashScene::Register(settings, Content, shipped.content.texts);
    const int main = game::MainScene::Register(settings, std::move(shipped.content));

    engine::SceneManager::LoadScene(splash);
    run.Step(2);
    const auto* logo = engine::FindFirstObjectByType<game::LumivaroLogoScript>();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->frameInterval, 0.25f);
    EXPECT_EQ(logo->loadDelay, 21);
    EXPECT_FALSE(logo->askConsent);

    engine::SceneManager::LoadScene(main);
    run.Step(2);
    const auto& save = game::SaveManager::Instance();
    EXPECT_EQ(save.keyPrefix, "given_");
    EXPECT_TRUE(save.disableSaving);
    const auto& rotate = game::PictureRotate::Instance();
    EXPECT_EQ(rotate.sensitivity, 33);
    EXPECT_EQ(rotate.solveThreshold, 2);
    // The settings were passed on without a move, so they still hold the angles to compare with.
    EXPECT_EQ(rotate.targetAngles, settings.targetAngles);
    const auto& builder = game::CreatePicture::Instance();
    EXPECT_EQ(builder.clusterChance, 11);
    EXPECT_EQ(builder.clusterChanceStep, 12);
    const auto& tutorial = game::Tutorial::Instance();
    EXPECT_EQ(tutorial.clusterChance, 13);
    EXPECT_EQ(tutorial.clusterChanceStep, 14);
    const auto& progress = game::LevelProgress::Instance();
    EXPECT_FALSE(progress.ratePromptEnabled);
    EXPECT_EQ(progress.firstRateLevel, 15);
    const auto& ui = game::UIController::Instance();
    EXPECT_EQ(ui.fadeSpeed, 16);
    const auto& screen = game::GameScreen::Instance();
    EXPECT_EQ(screen.hudShowDelay, 17);
    EXPECT_EQ(screen.hintDelay, 18);
    const auto* share = engine::FindFirstObjectByType<game::NativeShare>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->messageSuffix, "suffix");
    // The Rate component sits on the same object as the rate panel, so it is reached through the
    // UI controller.
    const auto* rate = ui.ratePanel->gameObject()->GetComponent<game::Rate>();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->storeUrl, "https://example.com/store");
    const auto& ads = game::AdmobBackground::Instance();
    EXPECT_EQ(ads.appId, "app");
    EXPECT_EQ(ads.adUnitIdInterstitial, "interstitial");
    EXPECT_EQ(ads.adUnitIdRewarded, "rewarded");
    EXPECT_EQ(ads.adUnitIdBanner, "banner");
    EXPECT_FALSE(ads.bannerEnabled);
    EXPECT_EQ(ads.requestTimeout, 19);
    const auto& offers = game::AdsManager::Instance();
    EXPECT_TRUE(offers.usePendingPanel);
    EXPECT_TRUE(offers.useGrantedPanel);
    const auto& links = game::GameSettings::Instance();
    EXPECT_EQ(links.socialPageUrl, "https://example.com/social");
    EXPECT_EQ(links.microblogUrl, "https://example.com/microblog");
    EXPECT_EQ(links.extraLinkUrl, "https://example.com/extra");
    EXPECT_EQ(links.privacyPolicyUrl, "https://example.com/privacy");
    EXPECT_FALSE(links.limitFrameRate);
}

// A picture a level can play must have its title in the texts; one without stops the load, naming it.
TEST(MainScene, APictureWithoutATitleStopsTheLoadNamingThePicture) {
    TestEngine run;
    testing_support::TempFolder folder;
    const std::filesystem::path copy = folder.path() / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    std::ifstream in(Content / "texts.json");
    std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the key is renamed; the title's text stays in the file under a key that cat.png does
    // not ask for. As above, the key must be present or replace throws.
    const std::string key = "\"PICTURE_CAT\"";
    texts.replace(texts.find(key), key.size(), "\"UNUSED_CAT\"");
    std::ofstream(copy / "texts.json") << texts;
    game::MainSceneContent content;
    const game::DataResult loaded = game::MainScene::LoadContent(copy, AnySprite, content);
    // The fault lies in texts.json, yet the error names the gallery database and the picture left
    // without a title. Pictures are counted from 0, so "picture 3" is the fourth entry.
    EXPECT_EQ(loaded.error, (copy / "databases" / "gallery.json").string() + ": picture 3 (" +
                                (copy / "pictures" / "gallery" / "cat.png").string() +
                                ") has no title: no text has the key PICTURE_CAT");
    // The gallery itself could be read, but none of it may reach the caller once a title is
    // missing.
    EXPECT_TRUE(content.gallery.pictures.empty());
}
