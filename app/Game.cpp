/*
 * Takes a desktop run from parsed options to an exit code. Run loads the content, starts the
 * services on a platform built from the options, prepares the screenshot folder, picks SDL's
 * drivers, opens the backend, starts the scenes and enters the frame loop. The order matters,
 * because later steps use what earlier ones set up. Faults found on the way are printed to
 * standard error and end the run before the loop. Afterwards one helper reports a demo and another
 * an ordinary game, and both turn a received stop signal into the exit code.
 */
#include "app/Game.h"

#include "app/Demo.h"
#include "app/Startup.h"
#include "app/StopSignals.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DroppedFiles.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlPngFile.h"
#include "engine/store/KeyValueStore.h"
#include "game/startup/LumivaroLogoScript.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace app {

namespace {

// The environment variables that name a display, each with SDL's video driver for it.
constexpr std::pair<const char*, const char*> Displays[] = {{"DISPLAY", "x11"},
                                                            {"WAYLAND_DISPLAY", "wayland"}};

// A variable set to an empty string counts as unset, so an empty DISPLAY alone does not count as a
// display.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool HasDisplay() {
    return std::any_of(std::begin(Displays), std::end(Displays),
                       [](const auto& display) { return IsSet(display.first); });
}

// "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0" or both, for messages.
std::string DisplayNames() {
    std::string names;
    for (const auto& [variable, driver] : Displays) {
        if (IsSet(variable)) {
            names += (names.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
        }
    }
    return names;
}

// Left to itself, SDL falls back to its off-screen driver when the display cannot be opened, and the game
// would run unseen.
std::string WindowDrivers() {
    // SDL tries a comma-separated list in order: with both variables set this is "x11,wayland", so
    // Wayland is tried only when X11 fails.
    std::string drivers;
    for (const auto& [variable, driver] : Displays) {
        if (IsSet(variable)) {
            drivers += (drivers.empty() ? "" : ",") + std::string(driver);
        }
    }
    return drivers;
}

// Before SDL starts. The environment's own SDL_VIDEODRIVER and SDL_AUDIODRIVER win.
void ChooseDrivers(bool demo) {
    // The flag is also true for a --picture run without a display, which needs the off-screen
    // driver as much as the demo does. The final 0 of setenv is what keeps a value already in the
    // environment.
    if (demo) {
        // Nobody watches or hears the demo.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else {
        setenv("SDL_VIDEODRIVER", WindowDrivers().c_str(), 0);
    }
}

// The shell's convention for a process ended by a signal: SIGINT, 2, gives 130 and SIGTERM, 15,
// gives 143.
int StoppedBy(int signal) {
    return 128 + signal;
}

// mkdtemp creates the folder and replaces the six X's inside the string's own buffer, so the
// string must be writable and holds the real name afterwards. A failure leaves as a
// std::runtime_error, which Run catches because it calls Platform inside its try block.
std::filesystem::path MakeDemoFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pixel-cloud-demo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a folder for the demo in " +
                                 std::filesystem::temp_directory_path().string());
    }
    return pattern;
}

// Empty when the picture asked for with --picture exists.
std::string FindPictureFault(const std::optional<game::PictureChoice>& picture,
                             const game::MainSceneContent& content) {
    if (!picture) {
        return {};
    }
    // Indexed by the numeric value of picture->source, so the rows must stay in the order of the
    // enumerators of game::PictureSource.
    const std::pair<const char*, const game::DatabaseContent*> databases[] = {
        {"gallery", &content.gallery}, {"tutorial", &content.tutorial}, {"puzzle", &content.puzzle}};
    const auto& [name, database] = databases[static_cast<int>(picture->source)];
    const int count = static_cast<int>(database->pictures.size());
    // ReadPicture has already refused negative indexes, so only the upper end is checked: with 5
    // pictures, 4 passes and 5 gives the message with "0 to 4".
    if (picture->index < count) {
        return {};
    }
    return "--picture " + std::string(name) + ":" + std::to_string(picture->index) + ": the " + name +
           " database has " + std::to_string(count) + " pictures, 0 to " + std::to_string(count - 1);
}

// Turns the backend's exception into a printed message and a null pointer, which the caller must
// check. The demo flag only selects the wording; ChooseDrivers has to have settled the driver
// before this call.
std::unique_ptr<engine::SdlBackend> OpenBackend(const Options& options, bool demo) {
    try {
        return std::make_unique<engine::SdlBackend>(
            engine::SdlBackendOptions{Startup::Title, options.windowWidth, options.windowHeight});
    } catch (const std::runtime_error& error) {
        if (demo) {
            std::cerr << "pixel-cloud: cannot open the off-screen window: " << error.what() << "\n";
        } else {
            std::cerr << "pixel-cloud: cannot open the display " << DisplayNames() << ": " << error.what()
                      << "\n";
        }
        return nullptr;
    }
}

// Absolute, so that no capture is placed relative to the data folder; created now, so that a folder that
// cannot be made stops the game before it starts. The default folder is a name of the game's in the data
// folder, so a symbolic link there is refused as a file's would be; a folder the player names may be a link.
std::optional<std::filesystem::path> PrepareScreenshotFolder(const std::filesystem::path& requested,
                                                             bool named) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(requested, error);
    if (!error) {
        std::filesystem::create_directories(folder, error);
    }
    std::string reason = error ? error.message() : "";
    // create_directories reports no error for a link to an existing folder, so a link needs this
    // test of its own.
    if (!named && std::filesystem::is_symlink(folder)) {
        reason = "it is a symbolic link";
    }
    if (!reason.empty() || !std::filesystem::is_directory(folder)) {
        std::cerr << "pixel-cloud: cannot create the screenshot folder " << folder.string()
                  << (reason.empty() ? "" : ": " + reason) << "\n";
        return std::nullopt;
    }
    return folder;
}

void AddStopSignalWatch() {
    engine::GameObject* object = engine::GameObject::Create("QuitOnStopSignal");
    object->AddComponent<QuitOnStopSignal>();
    engine::DontDestroyOnLoad(object);
}

// The object stays inactive while the component is added and its fields are filled, so the player
// first becomes active with its backend and folder in place. It is kept across scene loads, and
// Run reads the returned pointer again after the loop.
DemoPlayer* AddDemoPlayer(engine::SdlBackend& backend, const std::filesystem::path& screenshotFolder) {
    engine::GameObject* object = engine::GameObject::Create("Demo");
    object->SetActive(false);
    auto* player = object->AddComponent<DemoPlayer>();
    player->backend = &backend;
    player->screenshotFolder = screenshotFolder;
    engine::DontDestroyOnLoad(object);
    object->SetActive(true);
    return player;
}

// A stop signal is checked before the player's failure, so an interrupted demo returns 128 + the
// signal even if it recorded a failure too. Reaching the frame limit is only noted in the summary
// and does not change the code.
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
    if (const int signal = StopSignals::received()) {
        std::cerr << "pixel-cloud: the demo was interrupted by " << StopSignals::Name(signal) << "\n";
        return StoppedBy(signal);
    }
    if (!player.failure().empty()) {
        std::cerr << "pixel-cloud: the demo failed: " << player.failure() << "\n";
        return 1;
    }
    return 0;
}

// A frame that cannot be read back or written is only reported here; the exit code stays as it is.
void SaveLastFrame(engine::SdlBackend& backend, const std::filesystem::path& file) {
    const engine::SurfacePtr frame = backend.RenderToSurface(1);
    const std::string error =
        frame ? engine::SdlPngFile::Write(*frame, file) : "the frame could not be read back";
    if (!error.empty()) {
        std::cerr << "pixel-cloud: cannot write the last frame to " << file.string() << ": " << error << "\n";
        return;
    }
    std::cout << "Last frame: " << file.string() << "\n";
}

// The frame is saved before the signal is looked at, so a run ended by SIGTERM still writes its
// last frame. Run passes a folder here only when --screenshots was given.
int ReportGame(engine::SdlBackend& backend, const std::optional<std::filesystem::path>& screenshotFolder) {
    if (screenshotFolder) {
        SaveLastFrame(backend, *screenshotFolder / "last-frame.png");
    }
    if (const int signal = StopSignals::received()) {
        std::cerr << "pixel-cloud: stopped by " << StopSignals::Name(signal) << "\n";
        return StoppedBy(signal);
    }
    return 0;
}

} // namespace

Game::Game(Options options, std::filesystem::path contentFolder)
    : options(std::move(options)), contentFolder(std::move(contentFolder)) {}

int Game::Run() {
    // Declared first, so it is destroyed last, after the backend and the start-up.
    const StopSignals stopSignals;
    // Being headless and being the demo are separate: --picture without a display is headless but
    // no demo, and --demo on a desktop is a demo but not headless. Either one selects the
    // off-screen driver below.
    const bool headless = !HasDisplay();
    // A picture opened at once is a tester's run: off-screen without a display, but not the demo.
    const bool demo = options.demo || (headless && !options.picture);
    if (headless && !options.demo && !options.picture) {
        std::cout << "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the self-playing demo "
                     "off-screen.\n";
    }
    Startup startup(contentFolder);
    if (const game::DataResult loaded = startup.Load(); !loaded.ok) {
        std::cerr << "pixel-cloud: cannot start: " << loaded.error << "\n";
        return 1;
    }
    // Needs the loaded content for the picture counts, and comes before StartRun so that a wrong
    // index creates no data folder.
    if (const std::string fault = FindPictureFault(options.picture, startup.content()); !fault.empty()) {
        std::cerr << "pixel-cloud: " << fault << "\n";
        return 2;
    }
    try {
        startup.StartRun(Platform(demo));
    } catch (const std::runtime_error& error) {
        std::cerr << "pixel-cloud: " << error.what() << "\n";
        return 1;
    }
    if (options.importFile) {
        // The file goes in the way a file dropped onto the window does, and waits there until the
        // game takes it.
        engine::DroppedFiles::Push(*options.importFile);
    }
    // After StartRun, which sets up the run's data folder, and before StartScenes, so that no
    // scene starts from the old values.
    if (options.clearPrefs) {
        game::LumivaroLogoScript::ClearPrefs();
        std::cout << "Deleted every saved value in " << engine::KeyValueStore::FilePath().string() << "\n";
    }

    std::optional<std::filesystem::path> screenshotFolder;
    // The demo gets a folder even without --screenshots. The default is worked out from
    // startup.run(), which is valid only after StartRun.
    if (options.screenshots || demo) {
        screenshotFolder =
            PrepareScreenshotFolder(options.screenshots.value_or(startup.run().dataFolder() / "screenshots"),
                                    options.screenshots.has_value());
        if (!screenshotFolder) {
            return 1;
        }
    }
    ChooseDrivers(demo || headless);
    // Declared after startup, so the backend is destroyed before the engine and the services that
    // startup owns.
    const std::unique_ptr<engine::SdlBackend> backend = OpenBackend(options, demo || headless);
    if (!backend) {
        return 1;
    }
    startup.StartScenes(options.picture);
    AddStopSignalWatch();
    DemoPlayer* player = nullptr;
    if (demo) {
        player = AddDemoPlayer(*backend, *screenshotFolder);
        std::cout << "Screenshots: " << screenshotFolder->string() << std::endl;
    }

    // options.frames is 0 without --frames, which means no limit.
    const engine::LoopEnd end = engine::RunFrameLoop(startup.engine(), *backend, options.frames);
    return player ? ReportDemo(*player, end) : ReportGame(*backend, screenshotFolder);
}

// Nobody watches the demo, so it runs unpaced, as fast as it can.
StartupPlatform Game::Platform(bool demo) const {
    StartupPlatform platform;
    platform.dataFolder = ChooseDataFolder(demo);
    // Without --seed the seed is drawn afresh for each run; --seed 0 counts as a given seed.
    platform.seed = options.seed.value_or(std::random_device{}());
    platform.language = options.language;
    platform.adThread = engine::AdNetworkThread::Own;
    platform.addressOpener = [](std::vector<std::string> addresses) {
        return std::make_unique<engine::DesktopAddressOpener>(std::move(addresses));
    };
    platform.androidBridge = std::make_unique<engine::DesktopAndroidBridge>();
    platform.paced = !demo;
    return platform;
}

// --data-dir wins even for the demo. Otherwise the demo gets a new temporary folder and leaves the
// player's saved values alone, while a --picture run without a display still uses the player's
// default folder.
std::filesystem::path Game::ChooseDataFolder(bool demo) const {
    if (options.dataDir) {
        return *options.dataDir;
    }
    return demo ? MakeDemoFolder() : engine::Application::DefaultDataPath(Startup::DataFolderName);
}

} // namespace app
