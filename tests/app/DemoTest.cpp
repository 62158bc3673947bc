#include "app/Game.h"
#include "engine/runtime/Log.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

} // namespace

// The whole demo, off-screen: every tutorial picture solved by mouse drags through SDL's event queue.
TEST(Demo, SolvesEveryTutorialPictureAndWritesAScreenshotOfEachScreen) {
    testing_support::TempFolder folder;
    app::Options options;
    options.demo = true;
    options.seed = 5;
    options.dataDir = folder.path() / "data";
    options.screenshots = folder.path() / "shots";
    engine::Log::SetEcho(std::getenv("PIXEL_CLOUD_TEST_LOG") != nullptr);

    EXPECT_EQ(app::Game(options, Content).Run(), 0);
    for (const char* shot : {"01-apple-scattered.png", "01-apple-solved.png", "02-house-turning.png",
                             "02-house-solved.png", "03-fish-solved.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "shots" / shot)) << shot;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "store.sqlite"));
}
