#pragma once

#include "app/Options.h"
#include "game/settings/SceneSettings.h"

#include <cstdint>
#include <filesystem>

namespace app {

// One run of the desktop game: settings, data folder, random seed, language and platform services from the
// options, the main scene in an SDL window, and the frame loop until the window closes, the frame limit is
// reached or the demo is done. Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) it runs the demo
// on SDL's off-screen driver.
class Game {
public:
    Game(Options options, std::filesystem::path contentFolder);

    // The process's exit code: 0 after a normal end, 1 when the game cannot start or the demo fails.
    int Run();

private:
    bool LoadSettings();
    std::filesystem::path ChooseDataFolder(bool demo) const;
    void InstallPlatformServices(const std::filesystem::path& dataFolder, std::uint32_t seed) const;

    Options options;
    std::filesystem::path contentFolder;
    game::SceneSettings settings;
};

} // namespace app
