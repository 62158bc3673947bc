#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// The whole demo as ./play runs it without a display: the pixel-cloud binary, off-screen, solving every
// tutorial picture by mouse events through SDL's event queue. In a child process whose leak check is off:
// the GL driver leaks its option strings when SDL unloads it, which the in-process rendering tests show
// only by chance.
TEST(Demo, SolvesEveryTutorialPictureAndWritesAScreenshotOfEachScreen) {
    testing_support::TempFolder folder;
    const std::filesystem::path log = folder.path() / "demo.log";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 '" +
                                std::string(PIXEL_CLOUD_BINARY) + "' --demo --seed 5 --data-dir '" +
                                (folder.path() / "data").string() + "' --screenshots '" +
                                (folder.path() / "shots").string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream output;
    output << std::ifstream(log).rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << output.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << output.str();
    EXPECT_NE(output.str().find("Screenshots: " + (folder.path() / "shots").string()), std::string::npos);
    EXPECT_NE(output.str().find("Demo: 3 pictures solved"), std::string::npos) << output.str();
    for (const char* shot : {"01-apple-scattered.png", "01-apple-solved.png", "02-house-turning.png",
                             "02-house-solved.png", "03-fish-solved.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "shots" / shot)) << shot;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "store.sqlite"));
}
