#pragma once

#include "app/Options.h"
#include "game/scenes/MainScene.h"
#include "game/settings/SceneSettings.h"

#include <cstdint>
#include <filesystem>

namespace engine {
class RunServices;
} // namespace engine

namespace app {

// One run of the desktop game: settings and content, then data folder, random seed, language and platform
// services from the options (and the store cleared with --clear-prefs), the splash and then the main scene
// in an SDL window (a picture opened with --picture skips the splash), and the frame loop until the window
// closes, the frame limit is reached, the demo is done or SIGTERM, SIGINT or SIGHUP comes. The demo (--demo,
// or no display: neither DISPLAY nor WAYLAND_DISPLAY set) runs on SDL's off-screen driver; otherwise the
// window opens on the display the environment names, or the game does not start.
class Game {
public:
    Game(Options options, std::filesystem::path contentFolder);

    // The process's exit code: 0 after a normal end; 1 when the game cannot start (settings, content, data
    // folder, display) or the demo fails; 128 + the signal's number after a stop signal.
    int Run();

private:
    bool LoadSettings();
    bool LoadContent(game::MainSceneContent& content) const;
    std::filesystem::path ChooseDataFolder(bool demo) const;
    void InstallPlatformServices(engine::RunServices& run, std::uint32_t seed) const;

    Options options;
    std::filesystem::path contentFolder;
    game::SceneSettings settings;
};

} // namespace app
