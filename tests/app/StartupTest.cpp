#include "app/Startup.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Android.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SplashScene.h"
#include "game/startup/LumivaroLogoScript.h"
#include "tests/support/RecordingAddressOpener.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using testing_support::TempFolder;

namespace {

constexpr auto NotFound = std::string::npos;
constexpr float FrameSeconds = 1.0f / 60;
const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

// A copy of the committed content with some settings changed.
class ContentCopy {
public:
    explicit ContentCopy(const nlohmann::json& changedSettings = nlohmann::json::object()) {
        std::filesystem::copy(Content, folder(), std::filesystem::copy_options::recursive);
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(settingsFile()));
        settings.update(changedSettings);
        std::ofstream(settingsFile()) << settings.dump(2);
    }
    std::filesystem::path folder() const { return root.path() / "content"; }
    std::filesystem::path settingsFile() const { return folder() / "settings.json"; }
    std::filesystem::path dataFolder() const { return root.path() / "data"; }

private:
    TempFolder root;
};

// The desktop's platform on a test's data folder, its ad network in the main thread's frames and its
// address opener recording; the addresses it was made with are kept in openerAddresses.
app::StartupPlatform TestPlatform(const std::filesystem::path& dataFolder,
                                  std::vector<std::string>& openerAddresses) {
    app::StartupPlatform platform;
    platform.dataFolder = dataFolder;
    platform.seed = 7;
    platform.language = engine::Language::Russian;
    platform.adThread = engine::AdNetworkThread::Main;
    platform.addressOpener = [&openerAddresses](std::vector<std::string> addresses) {
        openerAddresses = addresses;
        return std::make_unique<testing_support::RecordingAddressOpener>();
    };
    platform.androidBridge = std::make_unique<engine::DesktopAndroidBridge>();
    return platform;
}

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

// Steps until the condition holds, two seconds of frames at most.
template <class Condition> bool StepUntil(app::Startup& startup, Condition condition) {
    for (int frame = 0; frame < 120 && !condition(); ++frame) {
        startup.engine().Step(FrameSeconds);
    }
    return condition();
}

} // namespace

// The start-up reads the settings file itself and hands each setting to its user, so no entry can leave
// one out: the splash comes first with the file's values and the main scene after it with its own, and
// every platform piece the entry gave is installed with the settings it takes (the addresses, the event
// file, the offline ad network, the frame rate), on the entry's data folder, seed and language.
TEST(Startup, StartsTheSplashThenTheMainSceneAndGivesEverySettingToItsUser) {
    const ContentCopy content({{"askConsent", false},
                               {"loadDelay", 0.5},
                               {"frameInterval", 0.2},
                               {"fadeSpeed", 3},
                               {"sensitivity", 50},
                               {"analyticsEventFile", "events.jsonl"},
                               {"adOffline", true},
                               {"targetFrameRate", 30},
                               {"storeUrl", "https://example.org/store"},
                               {"socialPageUrl", "https://example.org/social"},
                               {"microblogUrl", "https://example.org/news"},
                               {"extraLinkUrl", "https://example.org/more"},
                               {"privacyPolicyUrl", "https://example.org/privacy"}});
    engine::LogCapture log;
    app::Startup startup(content.folder());
    ASSERT_TRUE(startup.Load().ok);
    std::vector<std::string> openerAddresses;
    app::StartupPlatform platform = TestPlatform(content.dataFolder(), openerAddresses);
    const engine::AndroidBridge* bridge = platform.androidBridge.get();
    startup.StartRun(std::move(platform));

    EXPECT_EQ(startup.run().dataFolder(), content.dataFolder());
    EXPECT_EQ(engine::DeviceLanguage::Current(), engine::Language::Russian);
    EXPECT_TRUE(
        log.Contains("Pixel Cloud: data folder " + content.dataFolder().string() + ", seed 7, language ru"))
        << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(openerAddresses,
              (std::vector<std::string>{"https://example.org/store", "https://example.org/social",
                                        "https://example.org/news", "https://example.org/more",
                                        "https://example.org/privacy"}));
    EXPECT_TRUE(engine::Addresses::Open("https://example.org/store")) << "the entry's opener is installed";
    EXPECT_EQ(&engine::Android::Bridge(), bridge);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);

    startup.StartScenes(std::nullopt);
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 2);
    ASSERT_TRUE(StepUntil(startup, [] { return engine::FindFirstObjectByType<game::LumivaroLogoScript>(); }));
    EXPECT_EQ(ActiveScene(), game::SplashScene::Name);
    const game::LumivaroLogoScript& splash = *engine::FindFirstObjectByType<game::LumivaroLogoScript>();
    EXPECT_FALSE(splash.askConsent);
    EXPECT_FLOAT_EQ(splash.loadDelay, 0.5f);
    EXPECT_FLOAT_EQ(splash.frameInterval, 0.2f);
    EXPECT_FALSE(splash.consentObject->activeSelf()) << "the file's askConsent reached the splash";
    startup.engine().Step(FrameSeconds);
    EXPECT_TRUE(log.Contains("Analytics: initialized, events also go to " +
                             (content.dataFolder() / "events.jsonl").string()));
    EXPECT_TRUE(log.Contains("Social network: initialized"));

    ASSERT_TRUE(StepUntil(startup, [] { return ActiveScene() == game::MainScene::Name; }))
        << "the scene after the splash in the build list";
    ASSERT_TRUE(StepUntil(startup, [] { return engine::FindFirstObjectByType<game::UIController>(); }));
    startup.engine().Step(FrameSeconds);
    EXPECT_FLOAT_EQ(game::UIController::Instance().fadeSpeed, 3);
    EXPECT_FLOAT_EQ(game::PictureRotate::Instance().sensitivity, 50);
    EXPECT_TRUE(log.Contains("Advertising: the simulated network serves test ads for the app "
                             "\"test-app/pixel-cloud\"; it is offline, so every request fails"))
        << ::testing::PrintToString(log.Messages());
}

// The ad network gets the settings' latency, fill rate and offline switch and runs where the platform says:
// here in the main thread's frames, so its answer comes in a frame, no sooner than the latency.
TEST(Startup, TheAdNetworkAnswersAsItsSettingsSay) {
    struct Case {
        bool offline;
        double fillRate;
        const char* failure;
    };
    const Case cases[] = {{true, 1, "no network connection"}, {false, 0, "no fill"}};
    for (const Case& c : cases) {
        const ContentCopy content(
            {{"adOffline", c.offline}, {"adFillRate", c.fillRate}, {"adLoadLatencyMs", 250}});
        app::Startup startup(content.folder());
        ASSERT_TRUE(startup.Load().ok);
        std::vector<std::string> openerAddresses;
        startup.StartRun(TestPlatform(content.dataFolder(), openerAddresses));
        const std::unique_ptr<engine::InterstitialAd> ad =
            engine::Advertising::Client().CreateInterstitial("test-interstitial");
        std::optional<std::string> failure;
        double answeredAt = 0;
        engine::AdListener listener;
        listener.failedToLoad = [&](const engine::AdSender&, const engine::AdFailedToLoadEventArgs& args) {
            failure = args.message;
            answeredAt = engine::Time::unscaledTimeAsDouble();
        };
        ad->SetListener(listener);
        const double requestedAt = engine::Time::unscaledTimeAsDouble();
        ad->LoadAd({});
        ASSERT_TRUE(StepUntil(startup, [&] { return failure.has_value(); })) << c.failure;
        EXPECT_EQ(*failure, c.failure);
        EXPECT_GE(answeredAt - requestedAt, 0.25) << c.failure;
        EXPECT_LT(answeredAt - requestedAt, 0.25 + 2 * FrameSeconds) << c.failure;
    }
}

// A level asked for at start opens in the main scene at once: the splash is registered first all the same,
// but never loaded.
TEST(Startup, ALevelAskedForAtStartGoesPastTheSplash) {
    const ContentCopy content;
    app::Startup startup(content.folder());
    ASSERT_TRUE(startup.Load().ok);
    std::vector<std::string> openerAddresses;
    startup.StartRun(TestPlatform(content.dataFolder(), openerAddresses));
    startup.StartScenes(game::PictureChoice{game::PictureSource::Gallery, 0});
    ASSERT_TRUE(StepUntil(startup, [] { return engine::FindFirstObjectByType<game::UIController>(); }));
    EXPECT_EQ(ActiveScene(), game::MainScene::Name);
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(engine::FindFirstObjectByType<game::LumivaroLogoScript>(), nullptr);
}

// Settings and content are checked before the run starts, the splash's as well as the main scene's: a fault
// is returned and logged naming the file, and no data folder is made.
TEST(Startup, AFaultInTheSettingsOrTheSplashStopsTheStartNamingTheFile) {
    struct Case {
        const char* fault;
        nlohmann::json settings;
        const char* removedFile;
        // The file the error names, in the content folder, and what it says of it.
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"an unknown setting", {{"splashColour", 1}}, nullptr, "settings.json", "splashColour"},
        {"no logo sound", nlohmann::json::object(), "splash/logo.ogg", "splash/logo.ogg",
         "the logo sound is missing"},
        {"no logo frame", nlohmann::json::object(), "splash/frame-3.png", "splash/frame-3.png",
         "splash sprite does not decode"},
    };
    for (const Case& c : cases) {
        const ContentCopy content(c.settings);
        if (c.removedFile) {
            std::filesystem::remove(content.folder() / c.removedFile);
        }
        engine::LogCapture log;
        app::Startup startup(content.folder());
        const game::DataResult loaded = startup.Load();
        EXPECT_FALSE(loaded.ok) << c.fault;
        EXPECT_TRUE(loaded.error.starts_with((content.folder() / c.file).string() + ": ")) << loaded.error;
        EXPECT_NE(loaded.error.find(c.message), NotFound) << c.fault << ": " << loaded.error;
        EXPECT_TRUE(log.Contains("Pixel Cloud: cannot start: " + loaded.error)) << c.fault;
        EXPECT_FALSE(std::filesystem::exists(content.dataFolder())) << c.fault;
    }
}
