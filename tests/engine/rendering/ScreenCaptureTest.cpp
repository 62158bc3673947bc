/*
 * Checks the queue of screenshot requests with no backend to draw them. Requests pile up in the
 * order they were made until TakePending moves them out. The queue is reached through static
 * calls, so a new engine run has to start with it empty.
 */
#include "engine/rendering/ScreenCapture.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;

namespace {

TEST(ScreenCaptureTest, RequestsResolveRelativeNamesIntoTheDataFolderAndWaitForTheBackend) {
    testing_support::TestEngine run;
    ScreenCapture::CaptureScreenshot("screenshot.png", 2);
    ScreenCapture::CaptureScreenshot("/tmp/elsewhere.png");
    // A multiplier below 1 is logged and raised to 1, not refused, so this request still takes its
    // place as taken[2].
    ScreenCapture::CaptureScreenshot("zero.png", 0);
    ScreenCapture::CaptureScreenshot("game.png", 1, AdOverlayInCapture::Omitted);
    EXPECT_TRUE(
        run.log().Contains("Screen capture zero.png: resolution multiplier 0 is below 1; capturing at 1"));

    std::vector<ScreenCapture::Request> taken;
    ScreenCapture::TakePending(taken);
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].path, run.dataFolder() / "screenshot.png");
    EXPECT_EQ(taken[0].superSize, 2);
    EXPECT_EQ(taken[0].adOverlay, AdOverlayInCapture::Drawn) << "what the player sees, unless asked";
    EXPECT_EQ(taken[1].path, "/tmp/elsewhere.png");
    EXPECT_EQ(taken[1].superSize, 1);
    EXPECT_EQ(taken[2].superSize, 1);
    EXPECT_EQ(taken[3].adOverlay, AdOverlayInCapture::Omitted);
    EXPECT_TRUE(ScreenCapture::pending().empty());
}

TEST(ScreenCaptureTest, RequestsLeftByAnEarlierRunAreDropped) {
    {
        testing_support::TestEngine headless;
        ScreenCapture::CaptureScreenshot("screenshot.png");
        // A frame passes and nothing takes the request, so it is still pending when this engine
        // goes away.
        headless.Step();
        EXPECT_EQ(ScreenCapture::pending().size(), 1u);
    }
    testing_support::TestEngine next;
    EXPECT_TRUE(ScreenCapture::pending().empty());
}

} // namespace
