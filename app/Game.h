#pragma once

#include "app/Options.h"
#include "app/Startup.h"

#include <filesystem>

namespace app {

// One run of the desktop game: the start-up (app/Startup.h) on the desktop's platform, whose data folder,
// random seed and language come from the options (and whose store --clear-prefs empties), in an SDL window,
// and the frame loop until the window closes, the frame limit is reached, the demo is done or SIGTERM,
// SIGINT or SIGHUP comes. A picture opened with --picture skips the splash. The demo (--demo, or no display:
// neither DISPLAY nor WAYLAND_DISPLAY set) runs unpaced on SDL's off-screen driver; otherwise the window
// opens on the display the environment names, or the game does not start.
class Game {
public:
    Game(Options options, std::filesystem::path contentFolder);

    // The process's exit code: 0 after a normal end; 1 when the game cannot start (settings, content, data
    // folder, display) or the demo fails; 2 for a picture the content does not have; 128 + the signal's
    // number after a stop signal.
    int Run();

private:
    StartupPlatform Platform(bool demo) const;
    std::filesystem::path ChooseDataFolder(bool demo) const;

    Options options;
    std::filesystem::path contentFolder;
};

} // namespace app
