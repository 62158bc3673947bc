#include "tests/app/GameProcess.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using testing_support::ExitCode;
using testing_support::GameProcess;
using testing_support::TempFolder;

namespace {

constexpr auto NotFound = std::string::npos;

// The demo's language, as --lang takes it.
class DemoInEachLanguage : public ::testing::TestWithParam<std::string> {};

} // namespace

// The whole demo as ./play runs it without a display: the sanitized pixel-cloud binary, off-screen, from the
// splash's consent and logo and the privacy consent through every tutorial picture and its win screen to the
// gallery, its ads, a paid hint and the rate prompt, by mouse events through SDL's event queue, with leak
// checking on, in each language. The data folder is given relative to the folder the game starts in, and the
// game resolves it once.
TEST_P(DemoInEachLanguage, SolvesEveryTutorialPictureAndWritesAScreenshotOfEachScreen) {
    TempFolder folder;
    GameProcess demo(folder.path(), {"--demo", "--seed", "5", "--data-dir", "data", "--lang", GetParam()});
    const int status = demo.Wait();
    const std::string output = demo.Output();
    EXPECT_EQ(ExitCode(status), 0) << output;
    EXPECT_NE(output.find(", language " + GetParam() + "\n"), NotFound) << output;
    const std::filesystem::path data = folder.path() / "data";
    EXPECT_NE(output.find("Screenshots: " + (data / "screenshots").string() + "\n"), NotFound) << output;
    EXPECT_NE(output.find("Demo: 7 pictures solved"), NotFound) << output;
    const std::vector<std::filesystem::path> listed = demo.ListedScreenshots();
    EXPECT_EQ(listed.size(), 42u)
        << "the splash's consent and logo, the privacy consent, three shots for each of five pictures and "
           "two for the hinted one, the notice about the shared screenshot, both interstitials, the "
           "locked picture with its ad, reward and opening, "
           "the puzzle set twice, the hint's offer, ad and turn, the rate prompt, the gallery, scrolled and "
           "back, the settings, the preview of the player's image, its section and three shots of its "
           "picture\n"
        << output;
    for (const std::filesystem::path& shot : listed) {
        EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
    }
    for (const char* shot : {"00-launch-consent.png",
                             "00-launch-logo.png",
                             "00-privacy.png",
                             "01-apple-scattered.png",
                             "01-apple-solved.png",
                             "02-house-turning.png",
                             "03-fish-solved.png",
                             "04-gallery.png",
                             "05-interstitial.png",
                             "05-gallery-picture-solved.png",
                             "05-gallery-picture-shared.png",
                             "06-locked-picture.png",
                             "06-rewarded-ad.png",
                             "06-reward-earned.png",
                             "06-picture-opened.png",
                             "07-puzzle-set.png",
                             "09-puzzle-set-part-solved.png",
                             "10-hint-picture-hint-offer.png",
                             "10-rewarded-ad.png",
                             "10-hint-picture-hint-turned.png",
                             "10-interstitial.png",
                             "10-rate-prompt.png",
                             "11-gallery-scrolled.png",
                             "12-gallery-top.png",
                             "13-settings.png",
                             "14-import-preview.png",
                             "14-my-pictures.png",
                             "14-my-picture-solved.png"}) {
        EXPECT_TRUE(std::filesystem::exists(data / "screenshots" / shot)) << shot;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "screenshot.png")) << "the shared screenshot";
    EXPECT_TRUE(std::filesystem::exists(data / "store.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoInEachLanguage, ::testing::Values("ru", "en"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The first screenshot's file name is taken by a folder: the demo stops there and fails, and lists only
// what it wrote.
TEST(Demo, AScreenshotThatCannotBeWrittenFailsTheDemo) {
    TempFolder folder;
    const std::filesystem::path blocked = folder.path() / "shots" / "01-apple-scattered.png";
    std::filesystem::create_directories(blocked);
    GameProcess demo(folder.path(),
                     {"--demo", "--seed", "5", "--data-dir", "data", "--screenshots", "shots"});
    const int status = demo.Wait();
    const std::string output = demo.Output();
    EXPECT_EQ(ExitCode(status), 1) << output;
    EXPECT_NE(output.find("pixel-cloud: the demo failed: cannot write the screenshot " + blocked.string()),
              NotFound)
        << output;
    for (const std::filesystem::path& shot : demo.ListedScreenshots()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
    }
}

// Links planted in the data folder, each to a file of the player's or to none: the game writes through
// none of them. The store then runs in memory, the events go to the log only and the folder is locked
// through itself, each with an error naming the link; the demo plays on until the shared screenshot, which
// cannot be written, and fails there once the player has been told.
TEST(Demo, LinksPlantedInTheDataFolderAreNeverWrittenThrough) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path outside = folder.path() / "outside";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "photo.png") << "the player's photo";
    std::ofstream(outside / "notes.txt") << "the player's notes";
    std::ofstream(outside / "other.sqlite") << "the player's database";
    std::filesystem::create_symlink(outside / "photo.png", data / "screenshot.png");
    std::filesystem::create_symlink(outside / "notes.txt", data / "analytics.jsonl");
    std::filesystem::create_symlink(outside / "other.sqlite", data / "store.sqlite");
    std::filesystem::create_symlink(outside / "created.lock", data / "run.lock");
    GameProcess demo(folder.path(), {"--demo", "--seed", "5", "--data-dir", "data"});
    const int status = demo.Wait();
    const std::string output = demo.Output();

    EXPECT_EQ(ExitCode(status), 1) << output;
    EXPECT_NE(output.find("Cannot write the screen capture " + (data / "screenshot.png").string() +
                          ": it is a symbolic link"),
              NotFound)
        << output;
    EXPECT_NE(output.find(
                  "pixel-cloud: the demo failed: sharing from the win screen could not save the screenshot"),
              NotFound)
        << output;
    for (const std::string& error :
         {"KeyValueStore: cannot use " + (data / "store.sqlite").string() + " (" +
              (data / "store.sqlite").string() + " is a symbolic link)",
          "Analytics: cannot write the event file " + (data / "analytics.jsonl").string() +
              " (it is a symbolic link)",
          "Cannot use the lock file " + (data / "run.lock").string() + " (it is a symbolic link)"}) {
        EXPECT_NE(output.find(error), NotFound) << error << "\n" << output;
    }
    std::map<std::string, std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(outside)) {
        std::ifstream in(entry.path());
        kept[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(kept, (std::map<std::string, std::string>{{"notes.txt", "the player's notes"},
                                                        {"other.sqlite", "the player's database"},
                                                        {"photo.png", "the player's photo"}}));
}

// The demo's screenshot folder in the data folder is the game's own name: a link there is refused and the
// demo does not start.
TEST(Demo, AScreenshotFolderThatIsALinkInTheDataFolderIsRefused) {
    TempFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(folder.path() / "elsewhere");
    std::filesystem::create_directory_symlink(folder.path() / "elsewhere", data / "screenshots");
    GameProcess demo(folder.path(), {"--demo", "--seed", "5", "--data-dir", "data"});
    const int status = demo.Wait();
    const std::string output = demo.Output();
    EXPECT_EQ(ExitCode(status), 1) << output;
    EXPECT_NE(output.find("pixel-cloud: cannot create the screenshot folder " +
                          (data / "screenshots").string() + ": it is a symbolic link"),
              NotFound)
        << output;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "elsewhere"));
}
