#include "web/WebGame.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/store/KeyValueStore.h"
#include "web/BrowserStorage.h"
#include "web/WebAddressOpener.h"
#include "web/WebAndroidBridge.h"

#include <emscripten.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The page's file dialog for an image to import (pick-image.js).
extern "C" void pixel_cloud_pick_image();

namespace web {

namespace {

const std::filesystem::path DataFolder = "/data";
constexpr const char* FontFile = PIXELCLOUD_WEB_FONT_FILE;
constexpr float NominalFrameSeconds = 1.0f / 60.0f;

// The browser window's inner size in CSS pixels.
EM_JS(int, InnerWidth, (), { return window.innerWidth; });
EM_JS(int, InnerHeight, (), { return window.innerHeight; });

// The window is the canvas, which the page's style stretches over the browser window: SDL takes that size,
// at the device's pixel ratio, and follows the browser window's resizes and rotations.
engine::SdlBackendOptions CanvasOptions() {
    engine::SdlBackendOptions options;
    options.title = app::Startup::Title;
    options.fontFile = FontFile;
    options.width = std::max(InnerWidth(), 1);
    options.height = std::max(InnerHeight(), 1);
    return options;
}

app::StartupPlatform PagePlatform() {
    app::StartupPlatform platform;
    platform.dataFolder = DataFolder;
    platform.seed = std::random_device{}();
    // The browser build has no threads.
    platform.adThread = engine::AdNetworkThread::Main;
    platform.addressOpener = [](std::vector<std::string> addresses) {
        return std::make_unique<WebAddressOpener>(std::move(addresses));
    };
    platform.androidBridge = std::make_unique<WebAndroidBridge>();
    platform.openFilePicker = [] { pixel_cloud_pick_image(); };
    return platform;
}

} // namespace

bool WebGame::Start() {
    if (!startup.Load().ok) {
        return false;
    }
    try {
        startup.StartRun(PagePlatform());
        backend = std::make_unique<engine::SdlBackend>(CanvasOptions());
    } catch (const std::runtime_error& error) {
        engine::Log::Error(std::string(app::Startup::Title) + ": cannot start: " + error.what());
        return false;
    }
    engine::KeyValueStore::SetCommitListener(BrowserStorage::Save);
    engine::Log::Info(std::string(app::Startup::Title) + ": the data folder " + DataFolder.string() +
                      " is kept in the browser's storage");
    startup.engine().SetFrameStages(backend.get());
    startup.StartScenes(std::nullopt);
    // After the backend's own handler, which has queued the window's events by then.
    emscripten_set_visibilitychange_callback(this, false, OnVisibilityChange);
    return true;
}

int WebGame::OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* game) {
    auto* webGame = static_cast<WebGame*>(game);
    if (event->hidden && !webGame->stopped && !webGame->Frame()) {
        emscripten_cancel_main_loop();
    }
    return 0;
}

bool WebGame::Frame() {
    if (stopped) {
        return false;
    }
    const double now = emscripten_get_now();
    const float elapsed =
        previousFrameMs == 0 ? NominalFrameSeconds : static_cast<float>((now - previousFrameMs) / 1000);
    previousFrameMs = now;
    startup.engine().Step(elapsed);
    if (engine::Application::quitRequested()) {
        startup.engine().SendApplicationQuit();
        return false;
    }
    return true;
}

void WebGame::Stop() {
    if (stopped) {
        return;
    }
    stopped = true;
    emscripten_cancel_main_loop();
    startup.engine().SendApplicationQuit();
    startup.engine().SetFrameStages(nullptr);
    backend.reset();
    engine::Log::Info(std::string(app::Startup::Title) + ": stopped; another tab has the game");
}

} // namespace web
