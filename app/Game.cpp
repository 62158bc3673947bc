#include "app/Game.h"

#include "app/Demo.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/runtime/Application.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/store/KeyValueStore.h"
#include "game/scenes/MainScene.h"

#include <SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>
#include <system_error>

namespace app {

namespace {

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            return true;
        }
    }
    return false;
}

std::filesystem::path MakeDemoFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pixel-cloud-demo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a folder for the demo in " +
                                 std::filesystem::temp_directory_path().string());
    }
    return pattern;
}

DemoPlayer* AddDemoPlayer(engine::SdlWindow& window, const std::filesystem::path& screenshotFolder) {
    engine::GameObject* object = engine::GameObject::Create("Demo");
    object->SetActive(false);
    auto* player = object->AddComponent<DemoPlayer>();
    player->window = &window;
    player->screenshotFolder = screenshotFolder;
    engine::DontDestroyOnLoad(object);
    object->SetActive(true);
    return player;
}

int ReportDemo(const DemoPlayer& player, engine::LoopEnd end) {
    const double seconds = engine::Time::unscaledTimeAsDouble();
    std::cout << "Demo: " << player.picturesSolved() << " pictures solved in " << engine::Time::frameCount()
              << " frames, " << seconds << " s";
    if (end == engine::LoopEnd::FrameLimit) {
        std::cout << " (stopped at the frame limit)";
    }
    std::cout << "\n";
    for (const std::filesystem::path& shot : player.screenshots()) {
        std::cout << "  " << shot.string() << "\n";
    }
    if (!player.failure().empty()) {
        std::cerr << "pixel-cloud: the demo failed: " << player.failure() << "\n";
        return 1;
    }
    return 0;
}

void SaveLastFrame(engine::SdlBackend& backend, const std::filesystem::path& file) {
    const engine::SurfacePtr frame = backend.RenderToSurface(1);
    if (!frame || IMG_SavePNG(frame.get(), file.string().c_str()) != 0) {
        std::cerr << "pixel-cloud: cannot write the last frame to " << file.string() << "\n";
        return;
    }
    std::cout << "Last frame: " << file.string() << "\n";
}

} // namespace

Game::Game(Options options, std::filesystem::path contentFolder)
    : options(std::move(options)), contentFolder(std::move(contentFolder)) {}

int Game::Run() {
    const bool headless = !HasDisplay();
    const bool demo = options.demo || headless;
    if (demo) {
        // Before SDL starts: the demo is silent, so it needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (headless) {
        // Without a display only the off-screen driver can make a window.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (!options.demo) {
            std::cout << "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the self-playing "
                         "demo off-screen.\n";
        }
    }
    if (!LoadSettings()) {
        return 1;
    }
    std::filesystem::path dataFolder;
    try {
        dataFolder = ChooseDataFolder(demo);
    } catch (const std::runtime_error& error) {
        std::cerr << "pixel-cloud: " << error.what() << "\n";
        return 1;
    }
    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    engine::Application::SetPersistentDataPath(dataFolder);
    engine::Random::InitState(seed);
    engine::DeviceLanguage::SetOverride(options.language);
    engine::Log::Info("Pixel Cloud: data folder " + dataFolder.string() + ", seed " + std::to_string(seed) +
                      ", language " + engine::DeviceLanguage::Code(engine::DeviceLanguage::Current()));

    engine::Engine engine;
    InstallPlatformServices(dataFolder, seed);
    // Nobody watches an off-screen demo, so it runs as fast as it can.
    engine::Time::SetTargetFrameRate(headless ? 0 : settings.targetFrameRate);
    std::unique_ptr<engine::SdlBackend> backend;
    try {
        backend = std::make_unique<engine::SdlBackend>(
            engine::SdlBackendOptions{"Pixel Cloud", options.windowWidth, options.windowHeight});
    } catch (const std::runtime_error& error) {
        std::cerr << "pixel-cloud: " << error.what() << "\n";
        return 1;
    }
    game::MainScene::Register(settings, contentFolder);
    engine::SceneManager::LoadScene(0);

    const std::filesystem::path screenshotFolder =
        options.screenshots.value_or(demo ? dataFolder / "screenshots" : std::filesystem::path());
    if (!screenshotFolder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(screenshotFolder, ignored);
    }
    DemoPlayer* player = nullptr;
    if (demo) {
        player = AddDemoPlayer(backend->window(), screenshotFolder);
        std::cout << "Screenshots: " << screenshotFolder.string() << std::endl;
    }

    const engine::LoopEnd end = engine::RunFrameLoop(engine, *backend, options.frames);
    int exitCode = 0;
    if (player) {
        exitCode = ReportDemo(*player, end);
    } else if (!screenshotFolder.empty()) {
        SaveLastFrame(*backend, screenshotFolder / "last-frame.png");
    }
    engine::KeyValueStore::Close();
    // Joins the ad network's thread before the engine goes.
    engine::Advertising::SetClient(nullptr);
    engine::Analytics::SetClient(nullptr);
    return exitCode;
}

bool Game::LoadSettings() {
    if (const game::DataResult loaded = game::SceneSettings::Load(contentFolder / "settings.json", settings);
        !loaded.ok) {
        std::cerr << "pixel-cloud: cannot start: " << loaded.error << "\n";
        return false;
    }
    return true;
}

std::filesystem::path Game::ChooseDataFolder(bool demo) const {
    if (options.dataDir) {
        return *options.dataDir;
    }
    return demo ? MakeDemoFolder() : engine::Application::DefaultDataPath();
}

void Game::InstallPlatformServices(const std::filesystem::path& dataFolder, std::uint32_t seed) const {
    if (settings.analyticsEventFile) {
        engine::Analytics::SetClient(
            std::make_unique<engine::DesktopAnalytics>(dataFolder / *settings.analyticsEventFile));
    } else {
        engine::Analytics::SetClient(std::make_unique<engine::DesktopAnalytics>());
    }
    engine::DesktopAdvertisingSettings advertising;
    advertising.loadLatency = std::chrono::milliseconds(settings.adLoadLatencyMs);
    advertising.fillRate = settings.adFillRate;
    advertising.seed = seed;
    engine::Advertising::SetClient(std::make_unique<engine::DesktopAdvertising>(advertising));
}

} // namespace app
