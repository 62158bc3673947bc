#include "app/Game.h"
#include "engine/runtime/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/app/GameProcess.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

using testing_support::ExitCode;
using testing_support::GameProcess;
using testing_support::TempFolder;

namespace {

constexpr auto NotFound = std::string::npos;
const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

// A copy of the committed content whose first tutorial picture has a sprite file of its own, not yet
// written, for a test to spoil.
struct SpoiledContent {
    SpoiledContent() {
        std::filesystem::copy(Content, folder(), std::filesystem::copy_options::recursive);
        nlohmann::json tutorial = nlohmann::json::parse(std::ifstream(database()));
        tutorial["pictures"][0]["sprite"] = "../pictures/spoiled.png";
        std::ofstream(database()) << tutorial.dump(2);
    }
    std::filesystem::path folder() const { return root.path() / "content"; }
    std::filesystem::path database() const { return folder() / "databases" / "tutorial.json"; }
    std::filesystem::path sprite() const { return folder() / "pictures" / "spoiled.png"; }

    TempFolder root;
};

std::string Noise() {
    std::mt19937 bytes(7);
    std::string noise;
    for (int i = 0; i < 4096; ++i) {
        noise.push_back(static_cast<char>(bytes()));
    }
    return noise;
}

} // namespace

// Shipped content that cannot be read stops the game before a window opens, in the demo and in a window
// alike: the error names the database file and picture, on the terminal and in the log. A sprite whose
// header declares 30000 x 30000 texels is refused by its header: decoded, it once crashed the game. The
// game runs in this process, with a frame limit in case it does start.
TEST(Game, ASpriteThatIsMissingOrDoesNotDecodeStopsTheGameAtStart) {
    struct Case {
        const char* fault;
        std::optional<std::string> bytes;
        std::string error;
    };
    const Case cases[] = {
        {"a sprite of random bytes", Noise(), " does not decode as an image: "},
        {"a missing sprite", std::nullopt, " is missing"},
        {"a sprite declaring 30000 x 30000 texels", testing_support::DeclaredSizePng(30000, 30000),
         " does not decode as an image: its header declares 30000 x 30000 texels; a sprite has at most 256 "
         "on a side"},
    };
    for (const Case& c : cases) {
        for (const bool demo : {true, false}) {
            SpoiledContent content;
            if (c.bytes) {
                testing_support::WriteText(content.sprite(), *c.bytes);
            }
            const std::filesystem::path data = content.root.path() / "data";
            app::Options options;
            options.demo = demo;
            options.dataDir = data;
            options.frames = 60;
            const testing_support::ScopedEnvironmentVariable display("DISPLAY", ":99");
            const std::string expected = content.database().string() + ": picture 0: sprite file " +
                                         content.sprite().lexically_normal().string() + c.error;
            engine::LogCapture log;
            testing::internal::CaptureStderr();
            const int exitCode = app::Game(options, content.folder()).Run();
            const std::string terminal = testing::internal::GetCapturedStderr();
            const std::string mode = demo ? "demo" : "window";
            EXPECT_EQ(exitCode, 1) << c.fault << ", " << mode;
            EXPECT_NE(terminal.find("pixel-cloud: cannot start: " + expected), NotFound) << terminal;
            bool logged = false;
            for (const std::string& message : log.Messages()) {
                logged = logged || message.starts_with("Pixel Cloud: cannot start: " + expected);
            }
            EXPECT_TRUE(logged) << c.fault << ", " << mode;
            EXPECT_FALSE(std::filesystem::exists(data)) << "nothing was written: " << c.fault << ", " << mode;
        }
    }
}

// A game needs a data folder and a display it can show itself on; the demo runs off-screen whatever the
// display.
TEST(Game, StartsOnlyWithADataFolderAndADisplayItCanOpen) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        int exitCode;
        std::string message;
    };
    TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    const Case cases[] = {
        {{"--data-dir", ""}, {}, 2, "pixel-cloud: --data-dir needs a folder, not an empty name"},
        {{"--demo", "--data-dir="}, {}, 2, "pixel-cloud: --data-dir needs a folder, not an empty name"},
        {{"--data-dir", data, "--frames", "120"},
         {"DISPLAY=:99"},
         1,
         "pixel-cloud: cannot open the display DISPLAY=:99: "},
        {{"--demo", "--data-dir", data, "--frames", "30"},
         {"DISPLAY=:99"},
         0,
         "(stopped at the frame limit)"},
        {{"--data-dir", data, "--picture", "gallery:999"},
         {},
         2,
         "pixel-cloud: --picture gallery:999: the gallery database has "},
    };
    for (const Case& c : cases) {
        GameProcess game(folder.path(), c.arguments, c.environment);
        const int status = game.Wait();
        const std::string output = game.Output();
        EXPECT_EQ(ExitCode(status), c.exitCode) << output;
        EXPECT_NE(output.find(c.message), NotFound) << output;
    }
}

// Two games on one data folder would lose level completions (each counts them at start), so the first
// holds the folder and the second does not start.
TEST(Game, ASecondGameOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    TempFolder folder;
    const std::string data = (folder.path() / "data").string();
    GameProcess first(folder.path(), {"--demo", "--data-dir", data});
    ASSERT_TRUE(first.WaitForOutput("Screenshots: ")) << first.Output();
    GameProcess second(folder.path(), {"--demo", "--data-dir", data});
    const int status = second.Wait();
    EXPECT_EQ(ExitCode(status), 1) << second.Output();
    EXPECT_NE(second.Output().find("pixel-cloud: the game is already running with that folder: " + data),
              NotFound)
        << second.Output();
    first.Signal(SIGTERM);
    EXPECT_EQ(ExitCode(first.Wait()), 128 + SIGTERM) << first.Output();
}

// A stop signal ends the frame loop and the run: the store is closed (its -wal file goes with the last
// connection) and the interrupted demo exits with 128 + the signal's number.
TEST(Game, AStopSignalEndsTheGameCleanlyAndTheInterruptedDemoFails) {
    const std::pair<int, const char*> signals[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : signals) {
        TempFolder folder;
        const std::filesystem::path data = folder.path() / "data";
        GameProcess demo(folder.path(), {"--demo", "--data-dir", data.string()});
        ASSERT_TRUE(demo.WaitForOutput("Analytics: design event")) << demo.Output();
        ASSERT_TRUE(std::filesystem::exists(data / "store.sqlite-wal")) << "the store is open";
        demo.Signal(signal);
        const int status = demo.Wait();
        const std::string output = demo.Output();
        EXPECT_EQ(ExitCode(status), 128 + signal) << output;
        EXPECT_NE(output.find(std::string("pixel-cloud: the demo was interrupted by ") + name), NotFound)
            << output;
        EXPECT_TRUE(std::filesystem::exists(data / "store.sqlite")) << name;
        EXPECT_FALSE(std::filesystem::exists(data / "store.sqlite-wal")) << name << ": the store was closed";
    }
}

// --clear-prefs empties the data folder's store before the game starts and says so; the game then starts as
// on a first start, its splash asking for consent again.
TEST(Game, ClearPrefsDeletesEverySavedValueAndTheGameStillStarts) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    {
        const testing_support::TestEngine earlier(1, data);
        engine::KeyValueStore::SetInt("isPolicyAgree", 1);
        engine::KeyValueStore::SetInt("pc_LevelCompleted", 7);
    }
    GameProcess demo(folder.path(),
                     {"--demo", "--clear-prefs", "--data-dir", data.string(), "--frames", "60"});
    const int status = demo.Wait();
    const std::string output = demo.Output();
    EXPECT_EQ(ExitCode(status), 0) << output;
    EXPECT_NE(output.find("Deleted every saved value in " + (data / "store.sqlite").string() + "\n"),
              NotFound)
        << output;
    EXPECT_NE(output.find("(stopped at the frame limit)"), NotFound) << output;
    const std::vector<std::filesystem::path> shots = demo.ListedScreenshots();
    ASSERT_FALSE(shots.empty()) << output;
    EXPECT_EQ(shots.front().filename(), "00-launch-consent.png");
    const testing_support::TestEngine later(1, data);
    EXPECT_FALSE(engine::KeyValueStore::HasKey("pc_LevelCompleted"));
}

// Without a sound card the sound library's own error lines would come before the game's one warning.
TEST(Game, AMachineWithoutSoundGetsOneWarningAndNothingFromTheSoundLibrary) {
    TempFolder folder;
    GameProcess game(
        folder.path(), {"--picture", "gallery:0", "--frames", "10"},
        {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + (folder.path() / "no-sound.conf").string()});
    const int status = game.Wait();
    const std::string output = game.Output();
    EXPECT_EQ(ExitCode(status), 0) << output;
    EXPECT_EQ(output.find("ALSA lib"), NotFound) << output;
    EXPECT_NE(output.find("[warning] No audio device ("), NotFound) << output;
}

// Without --data-dir the game keeps its data in the desktop's data home under the game's own name, which the
// app gives the engine.
TEST(Game, WithoutADataFolderTheGameKeepsItsDataInTheDataHomeUnderItsName) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data-home" / "pixel-cloud";
    GameProcess game(folder.path(), {"--picture", "gallery:0", "--frames", "30"});
    const int status = game.Wait();
    const std::string output = game.Output();
    EXPECT_EQ(ExitCode(status), 0) << output;
    EXPECT_NE(output.find("Pixel Cloud: data folder " + data.string() + ", seed "), NotFound) << output;
    EXPECT_TRUE(std::filesystem::exists(data / "store.sqlite")) << output;
}
