#include "web/WebGame.h"

#include "app/SpriteDecoding.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Android.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/scenes/MainScene.h"
#include "web/BrowserStorage.h"
#include "web/WebAddressOpener.h"
#include "web/WebAndroidBridge.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace web {

namespace {

const std::filesystem::path ContentFolder = "/content";
const std::filesystem::path DataFolder = "/data";
constexpr const char* FontFile = PIXELCLOUD_WEB_FONT_FILE;
constexpr float NominalFrameSeconds = 1.0f / 60.0f;
// The desktop window's portrait size, the largest the page asks for.
constexpr int CanvasWidth = 540;
constexpr int CanvasHeight = 960;

// The browser window's inner height in CSS pixels.
EM_JS(int, InnerHeight, (), { return window.innerHeight; });

// The portrait canvas that fits the browser window's height, at most the desktop window's size.
engine::SdlBackendOptions CanvasOptions() {
    engine::SdlBackendOptions options;
    options.title = "Pixel Cloud";
    options.fontFile = FontFile;
    options.height = std::clamp(InnerHeight(), CanvasHeight / 4, CanvasHeight);
    options.width =
        static_cast<int>(std::lround(options.height * (static_cast<double>(CanvasWidth) / CanvasHeight)));
    return options;
}

void Refuse(const std::string& reason) {
    engine::Log::Error("Pixel Cloud: cannot start: " + reason);
}

} // namespace

bool WebGame::Start() {
    if (!LoadSettings()) {
        return false;
    }
    game::MainSceneContent content;
    if (const game::DataResult loaded =
            game::MainScene::LoadContent(ContentFolder, app::DecodeSprite, content);
        !loaded.ok) {
        Refuse(loaded.error);
        return false;
    }
    const std::uint32_t seed = std::random_device{}();
    try {
        run.emplace(engine::RunSettings{DataFolder, seed, std::nullopt});
        backend = std::make_unique<engine::SdlBackend>(CanvasOptions());
    } catch (const std::runtime_error& error) {
        Refuse(error.what());
        return false;
    }
    InstallPlatformServices(seed);
    engine::KeyValueStore::SetCommitListener(BrowserStorage::Save);
    engine::Log::Info("Pixel Cloud: data folder " + run->dataFolder().string() + " (browser storage), seed " +
                      std::to_string(seed) + ", language " +
                      engine::DeviceLanguage::Code(engine::DeviceLanguage::Current()));
    engine::Time::SetTargetFrameRate(settings.targetFrameRate);
    engine.SetFrameStages(backend.get());
    game::MainScene::Register(settings, std::move(content));
    engine::SceneManager::LoadScene(0);
    // After the backend's own handler, which has queued the window's events by then.
    emscripten_set_visibilitychange_callback(this, false, OnVisibilityChange);
    return true;
}

int WebGame::OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* game) {
    if (event->hidden && !static_cast<WebGame*>(game)->Frame()) {
        emscripten_cancel_main_loop();
    }
    return 0;
}

bool WebGame::Frame() {
    const double now = emscripten_get_now();
    const float elapsed =
        previousFrameMs == 0 ? NominalFrameSeconds : static_cast<float>((now - previousFrameMs) / 1000);
    previousFrameMs = now;
    engine.Step(elapsed);
    if (engine::Application::quitRequested()) {
        engine.SendApplicationQuit();
        return false;
    }
    return true;
}

bool WebGame::LoadSettings() {
    if (const game::DataResult loaded = game::SceneSettings::Load(ContentFolder / "settings.json", settings);
        !loaded.ok) {
        Refuse(loaded.error);
        return false;
    }
    return true;
}

void WebGame::InstallPlatformServices(std::uint32_t seed) {
    if (settings.analyticsEventFile) {
        run->InstallAnalytics(
            std::make_unique<engine::DesktopAnalytics>(run->dataFolder() / *settings.analyticsEventFile));
    } else {
        run->InstallAnalytics(std::make_unique<engine::DesktopAnalytics>());
    }
    engine::DesktopAdvertisingSettings advertising;
    advertising.loadLatency = std::chrono::milliseconds(settings.adLoadLatencyMs);
    advertising.fillRate = settings.adFillRate;
    advertising.offline = settings.adOffline;
    advertising.seed = seed;
    advertising.thread = engine::AdNetworkThread::Main;
    run->InstallAdvertising(std::make_unique<engine::DesktopAdvertising>(advertising));
    engine::Android::SetBridge(std::make_unique<WebAndroidBridge>());
    // The addresses the game may open: the store page and the link buttons' pages that are set, as on the
    // desktop (app/Game.cpp).
    engine::Addresses::SetOpener(std::make_unique<WebAddressOpener>(settings.OpenedAddresses()));
}

} // namespace web
