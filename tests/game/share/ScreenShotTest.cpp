#include "game/share/ScreenShot.h"

#include "engine/objects/GameObject.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Input.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

// The space key's screenshot is the game's own, like the shared one: a real ad network draws its views
// outside the game's frame, so it holds none of the simulated ones.
TEST(ScreenShot, TheSpaceKeyCapturesOneFrameAtItsSizeWithoutTheAds) {
    testing_support::TestEngine run;
    auto* shot = GameObject::Create("ScreenShot")->AddComponent<game::ScreenShot>();
    shot->superSize = 3;
    run.Step();
    EXPECT_TRUE(ScreenCapture::pending().empty());

    Input::PressKey(Key::Space);
    run.Step();
    Input::ReleaseKey(Key::Space);
    run.Step();
    std::vector<ScreenCapture::Request> taken;
    ScreenCapture::TakePending(taken);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].superSize, 3);
    EXPECT_EQ(taken[0].adOverlay, AdOverlayInCapture::Omitted);
    EXPECT_TRUE(taken[0].path.filename().string().starts_with("screenshot"));
    EXPECT_EQ(taken[0].path.extension(), ".png");
}
