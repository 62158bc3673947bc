#include "tests/app/GameProcess.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testing_support::ExitCode;
using testing_support::GameProcess;
using testing_support::TempFolder;

namespace {

constexpr auto NotFound = std::string::npos;

} // namespace

// The whole demo as ./play runs it without a display: the sanitized pixel-cloud binary, off-screen, from the
// splash's consent and logo and the privacy consent through every tutorial picture and its win screen to the
// gallery, by mouse events through SDL's event queue, with leak checking on. The data folder is given
// relative to the folder the game starts in, and the game resolves it once.
TEST(Demo, SolvesEveryTutorialPictureAndWritesAScreenshotOfEachScreen) {
    TempFolder folder;
    GameProcess demo(folder.path(), {"--demo", "--seed", "5", "--data-dir", "data"});
    const int status = demo.Wait();
    const std::string output = demo.Output();
    EXPECT_EQ(ExitCode(status), 0) << output;
    const std::filesystem::path data = folder.path() / "data";
    EXPECT_NE(output.find("Screenshots: " + (data / "screenshots").string() + "\n"), NotFound) << output;
    EXPECT_NE(output.find("Demo: 5 pictures solved"), NotFound) << output;
    const std::vector<std::filesystem::path> listed = demo.ListedScreenshots();
    EXPECT_EQ(listed.size(), 26u)
        << "the splash's consent and logo, the privacy consent, three shots for each of five pictures, the "
           "interstitial after the fourth, the gallery, a locked picture, the puzzle set twice, the gallery "
           "scrolled and back, the settings\n"
        << output;
    for (const std::filesystem::path& shot : listed) {
        EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << shot;
    }
    for (const char* shot :
         {"00-launch-consent.png", "00-launch-logo.png", "00-privacy.png", "01-apple-scattered.png",
          "01-apple-solved.png", "02-house-turning.png", "02-house-solved.png", "03-fish-solved.png",
          "04-gallery.png", "05-gallery-picture-solved.png", "ad-1-interstitial.png", "07-puzzle-set.png",
          "09-puzzle-set-part-solved.png", "10-gallery-scrolled.png", "11-gallery-top.png",
          "12-settings.png"}) {
        EXPECT_TRUE(std::filesystem::exists(data / "screenshots" / shot)) << shot;
    }
    EXPECT_TRUE(std::filesystem::exists(data / "store.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(data / "analytics.jsonl"));
}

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
