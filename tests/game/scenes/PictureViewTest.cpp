#include "engine/math/Random.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/ui/PictureFraming.h"
#include "tests/support/DragDriver.h"
#include "tests/support/DrawnRect.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using engine::SpriteBatch;
using engine::SpriteVertex;
using testing_support::MainSceneRun;

namespace {

// A 64 x 64 scene, the largest picture the pool holds.
constexpr int LargestPicture = 39;
// On a 9 : 16 phone the cloud's framed square, as wide as the screen, ends this share of the height below
// the screen's top.
constexpr float ClearOfTheFoot = (1 + 9.0f / 16.0f) / 2;

struct Extent {
    float left;
    float right;
    float top;
    float bottom;
};

// Where the picture's quads reach, in drawing pixels from the top-left corner.
Extent DrawnExtent(const SpriteBatch& batch) {
    Extent extent{1e9f, -1e9f, 1e9f, -1e9f};
    for (const SpriteVertex& vertex : batch.vertices()) {
        extent.left = std::min(extent.left, vertex.x);
        extent.right = std::max(extent.right, vertex.x);
        extent.top = std::min(extent.top, vertex.y);
        extent.bottom = std::max(extent.bottom, vertex.y);
    }
    return extent;
}

// An element's drawn rectangle in drawing pixels from the top-left corner.
Extent ScreenRectOf(const engine::RectTransform& element) {
    const float scale = engine::Canvas::Above(*element.gameObject())->scaleFactor();
    const engine::Rect rect = testing_support::DrawnRect(*element.gameObject());
    const auto height = static_cast<float>(engine::Screen::height());
    return {rect.x * scale, rect.xMax() * scale, height - rect.yMax() * scale, height - rect.y * scale};
}

bool Overlap(const Extent& a, const Extent& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

SpriteBatch Drawn() {
    SpriteBatch batch;
    batch.Build(*engine::Camera::main(), engine::Screen::width(), engine::Screen::height());
    return batch;
}

MainSceneRun PlayingTheLargestPicture() {
    return MainSceneRun({}, 2, game::PictureChoice{game::PictureSource::Gallery, LargestPicture});
}

} // namespace

// However the player turns it, the scattered cloud of the largest picture stays inside the screen, on a
// narrow phone as on a tablet or a wide window, and out of the strip at the screen's foot that a 9 : 16
// phone keeps clear under it for the caption and the banner.
TEST(PictureView, TheCloudStaysInsideEveryScreenAndClearOfItsFootAtAnyTurn) {
    MainSceneRun game = PlayingTheLargestPicture();
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600));
    for (const auto& [width, height] : {std::pair{540, 960},
                                        {1080, 2340},
                                        {720, 1600},
                                        {768, 1024},
                                        {1000, 1000},
                                        {1280, 720},
                                        {1920, 1080},
                                        {2560, 1080}}) {
        engine::Screen::SetSize(width, height);
        for (int turn = 0; turn < 8; ++turn) {
            rotate.SetRotation({engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                                engine::Random::Range(0.0f, 360.0f)});
            game.run.Step();
            const Extent extent = DrawnExtent(Drawn());
            EXPECT_GE(extent.left, 0) << width << " x " << height;
            EXPECT_LE(extent.right, static_cast<float>(width)) << width << " x " << height;
            EXPECT_GE(extent.top, 0) << width << " x " << height;
            EXPECT_LE(extent.bottom, static_cast<float>(height) * ClearOfTheFoot + 0.5f)
                << width << " x " << height;
        }
    }
}

// Seen from the front, the largest picture takes as large a share of a landscape window's height above its
// foot strip as it takes of a phone's width, and the share a square window gives it grows steadily to that
// as the window widens.
TEST(PictureView, OnALandscapeScreenThePictureFillsTheHeightAsItFillsAPhonesWidth) {
    MainSceneRun game = PlayingTheLargestPicture();
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600));
    rotate.SetRotation({0, 0, 0});
    const auto heightShare = [&](int width, int height) {
        engine::Screen::SetSize(width, height);
        game.run.Step();
        const Extent extent = DrawnExtent(Drawn());
        return (extent.bottom - extent.top) / static_cast<float>(height);
    };
    engine::Screen::SetSize(540, 960);
    game.run.Step();
    const Extent phone = DrawnExtent(Drawn());
    const float phoneShare = (phone.right - phone.left) / 540;
    EXPECT_GT(phoneShare, 0.75f);
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {2560, 1080}}) {
        EXPECT_NEAR(heightShare(width, height), phoneShare * ClearOfTheFoot, 0.005f)
            << width << " x " << height;
    }
    float previous = heightShare(960, 961);
    for (const int width : {960, 1000, 1100, 1300, 1500, 1700}) {
        const float share = heightShare(width, 960);
        EXPECT_GE(share, previous) << width << " x 960";
        EXPECT_LT(share, previous + 0.1f) << width << " x 960";
        previous = share;
    }
}

// The depth cue tints the scattered cloud and is gone once it is turned to its solution, where the picture
// shows its exact colours.
TEST(PictureView, TheDepthCueFadesAsTheCloudComesTogether) {
    MainSceneRun game = PlayingTheLargestPicture();
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600));
    const engine::Camera& camera = *engine::Camera::main();
    rotate.SetRotation({60, 70, 10});
    game.run.Step();
    const float scattered = camera.fogDensity;
    EXPECT_GT(scattered, 0.3f);
    rotate.SetRotation({8, 8, 10});
    game.run.Step();
    EXPECT_GT(camera.fogDensity, 0);
    EXPECT_LT(camera.fogDensity, scattered);
    rotate.SetRotation({0, 0, 10});
    game.run.Step();
    EXPECT_EQ(camera.fogDensity, 0);
}

// On the win screen the finished largest picture stands clear of the card, both inside the screen: above
// the card on a phone, a tall phone and a square window, beside it on wider windows, where the card is
// scaled down until there is room for it at its full size.
TEST(PictureView, TheFinishedPictureStandsClearOfTheWinScreensCard) {
    for (const auto& [width, height] : {std::pair{540, 960},
                                        {1080, 2340},
                                        {1000, 1000},
                                        {1050, 1000},
                                        {1150, 1000},
                                        {1250, 1000},
                                        {1300, 1000},
                                        {1440, 1080},
                                        {1280, 720},
                                        {1920, 1080},
                                        {2560, 1080}}) {
        MainSceneRun game({}, 3, game::PictureChoice{game::PictureSource::Gallery, LargestPicture});
        engine::Screen::SetSize(width, height);
        game::PictureRotate& rotate = game::PictureRotate::Instance();
        ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600));
        testing_support::DragDriver driver(game.run);
        ASSERT_TRUE(driver.DragTo(rotate.targetAngles.front()));
        ASSERT_TRUE(game.StepUntilShown(game::UIController::Instance().winPanel));
        game.run.Step();

        const auto* framing = engine::FindFirstObjectByType<game::PictureFraming>();
        const Extent card = ScreenRectOf(*framing->winCard);
        const Extent picture = DrawnExtent(Drawn());
        EXPECT_FALSE(Overlap(picture, card)) << width << " x " << height;
        const Extent screen{0, static_cast<float>(width), 0, static_cast<float>(height)};
        for (const Extent& inside : {picture, card}) {
            EXPECT_TRUE(inside.left >= screen.left && inside.right <= screen.right &&
                        inside.top >= screen.top && inside.bottom <= screen.bottom)
                << width << " x " << height;
        }
    }
}
