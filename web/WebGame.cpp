#include "web/WebGame.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/store/KeyValueStore.h"
#include "web/BrowserStorage.h"
#include "web/WebAddressOpener.h"
#include "web/WebAndroidBridge.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace web {

namespace {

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
    options.title = app::Startup::Title;
    options.fontFile = FontFile;
    options.height = std::clamp(InnerHeight(), CanvasHeight / 4, CanvasHeight);
    options.width =
        static_cast<int>(std::lround(options.height * (static_cast<double>(CanvasWidth) / CanvasHeight)));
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
    startup.engine().Step(elapsed);
    if (engine::Application::quitRequested()) {
        startup.engine().SendApplicationQuit();
        return false;
    }
    return true;
}

} // namespace web
