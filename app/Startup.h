#pragma once

#include "engine/loop/Engine.h"
#include "engine/loop/RunServices.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/core/DataResult.h"
#include "game/gallery/LevelShortcut.h"
#include "game/scenes/MainScene.h"
#include "game/settings/SceneSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What an entry's platform gives the run: where its data lives and the pieces that differ between the
// desktop and the browser. Every field is the entry's to fill; the settings are not among them, since the
// start-up reads them itself and hands each to its user.
struct StartupPlatform {
    // Where the store and every file the run writes go; locked for the run.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 0;
    // None: the device's own language.
    std::optional<engine::Language> language;
    // Where the simulated ad network runs: a thread of its own, or the main thread's frames (no threads in
    // the browser).
    engine::AdNetworkThread adThread = engine::AdNetworkThread::Own;
    // Makes the opener of the addresses the settings configure (the store page and the link buttons' pages).
    std::function<std::unique_ptr<engine::AddressOpener>(std::vector<std::string> addresses)> addressOpener;
    std::unique_ptr<engine::AndroidBridge> androidBridge;
    // Whether the loop paces itself to the settings' targetFrameRate; unpaced, it runs as fast as it can.
    bool paced = true;
    // Opens the platform's picker of an image to import; none where images come only dropped or named.
    std::function<void()> openFilePicker;
};

// The start of the game, the same for the desktop (Game::Run) and the browser (web::WebGame), in three steps
// that the entry calls in order, doing its own work between them:
//   Load         reads contentFolder/settings.json and the shipped content (the three databases, the texts,
//                the gallery's layout, every interface and splash sprite decoded, the music, the click and
//                the logo's sound) and checks them. Nothing is written yet, so a fault leaves no data
//                folder behind. The player's images will be decoded with SDL_image (SdlImageDecoder).
//   StartRun     the run's services on the entry's platform: the data folder locked (engine::RunServices),
//                the seed and the language, the analytics client (with the settings' event file), the
//                simulated ad network with every ad setting and the platform's thread, the address opener
//                of the configured addresses, the Android bridge, the file picker, and the frame rate. One
//                log line says
//                which folder, seed and language the run has.
//   StartScenes  the splash and then the main scene, in that build order and both from the whole settings,
//                and the splash loaded; with a start level the main scene is loaded at once and opens it.
// It owns the run's engine and services: the engine is made first and goes last, as engine::RunServices
// needs.
class Startup {
public:
    // The game's names, which the engine does not know: the window's title and the data folder's name.
    static constexpr const char* Title = "Pixel Cloud";
    static constexpr const char* DataFolderName = "pixel-cloud";

    explicit Startup(std::filesystem::path contentFolder);

    // Success, or the fault naming the file (and the record), also logged as an error.
    game::DataResult Load();
    // Throws std::runtime_error naming the data folder when it cannot be used (engine::RunServices).
    void StartRun(StartupPlatform platform);
    void StartScenes(std::optional<game::PictureChoice> startLevel);

    // What Load read.
    const game::MainSceneContent& content() const { return mainContent; }
    engine::Engine& engine() { return runEngine; }
    engine::RunServices& run() { return *services; }

private:
    void InstallServices(StartupPlatform& platform);

    std::filesystem::path contentFolder;
    game::SceneSettings settings;
    game::MainSceneContent mainContent;
    engine::Engine runEngine;
    std::optional<engine::RunServices> services;
};

} // namespace app
