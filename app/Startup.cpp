/*
 * Loads and checks the content, installs the run's services and registers the scenes. Settings and
 * content read by Load are kept in members; StartRun uses the settings and adds the file picker to
 * the content, and StartScenes finally moves the content into the main scene. The three must
 * therefore run in that order, once each.
 */
#include "app/Startup.h"

#include "app/SdlImageDecoder.h"
#include "app/SpriteDecoding.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Android.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "game/scenes/SplashScene.h"

#include <chrono>
#include <string>
#include <utility>

namespace app {

namespace {

std::unique_ptr<engine::DesktopAnalytics> MakeAnalytics(const game::SceneSettings& settings,
                                                        const std::filesystem::path& dataFolder) {
    // Without an event file in the settings, the client is made without a path; a given name is
    // taken relative to the data folder.
    if (settings.analyticsEventFile) {
        return std::make_unique<engine::DesktopAnalytics>(dataFolder / *settings.analyticsEventFile);
    }
    return std::make_unique<engine::DesktopAnalytics>();
}

std::unique_ptr<engine::DesktopAdvertising> MakeAdvertising(const game::SceneSettings& settings,
                                                            const StartupPlatform& platform) {
    engine::DesktopAdvertisingSettings advertising;
    advertising.loadLatency = std::chrono::milliseconds(settings.adLoadLatencyMs);
    advertising.fillRate = settings.adFillRate;
    advertising.offline = settings.adOffline;
    // The run's own seed, so --seed reaches the simulated ads too.
    advertising.seed = platform.seed;
    advertising.thread = platform.adThread;
    return std::make_unique<engine::DesktopAdvertising>(advertising);
}

} // namespace

Startup::Startup(std::filesystem::path contentFolder) : contentFolder(std::move(contentFolder)) {}

game::DataResult Startup::Load() {
    // Each check runs only if the one before it succeeded, so the error is that of the first
    // fault.
    game::DataResult loaded = game::SceneSettings::Load(contentFolder / "settings.json", settings);
    if (loaded.ok) {
        loaded = game::MainScene::LoadContent(contentFolder, DecodeSprite, mainContent);
        mainContent.decodeImage = SdlImageDecoder::Decode;
    }
    if (loaded.ok) {
        loaded = game::SplashScene::CheckContent(contentFolder, DecodeSprite);
    }
    if (!loaded.ok) {
        engine::Log::Error(std::string(Title) + ": cannot start: " + loaded.error);
    }
    return loaded;
}

void Startup::StartRun(StartupPlatform platform) {
    // Must come first: InstallServices and the log line below dereference services.
    services.emplace(engine::RunSettings{platform.dataFolder, platform.seed, platform.language});
    InstallServices(platform);
    // 0 stands for no target rate, so the loop runs unpaced.
    engine::Time::SetTargetFrameRate(platform.paced ? settings.targetFrameRate : 0);
    engine::Log::Info(std::string(Title) + ": data folder " + services->dataFolder().string() + ", seed " +
                      std::to_string(platform.seed) + ", language " +
                      engine::DeviceLanguage::Code(engine::DeviceLanguage::Current()));
}

void Startup::InstallServices(StartupPlatform& platform) {
    services->InstallAnalytics(MakeAnalytics(settings, services->dataFolder()));
    services->InstallAdvertising(MakeAdvertising(settings, platform));
    engine::Addresses::SetOpener(platform.addressOpener(settings.OpenedAddresses()));
    engine::Android::SetBridge(std::move(platform.androidBridge));
    // Has to be set before StartScenes moves mainContent away.
    mainContent.openFilePicker = std::move(platform.openFilePicker);
}

void Startup::StartScenes(std::optional<game::PictureChoice> startLevel) {
    mainContent.startLevel = startLevel;
    // The splash is registered first because it reads mainContent.texts, which the next line moves
    // from. After that, content() no longer holds what Load read.
    const int splash = game::SplashScene::Register(settings, contentFolder, mainContent.texts);
    const int mainScene = game::MainScene::Register(settings, std::move(mainContent));
    // A level opened at once goes past the splash as well as the main scene's first screens.
    engine::SceneManager::LoadScene(startLevel ? mainScene : splash);
}

} // namespace app
