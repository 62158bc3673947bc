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

struct Extent {
    float left;
    float right;
    float bottom;
};

// Where the picture's quads reach, in drawing pixels from the top-left corner.
Extent DrawnExtent(const SpriteBatch& batch) {
    Extent extent{1e9f, -1e9f, -1e9f};
    for (const SpriteVertex& vertex : batch.vertices()) {
        extent.left = std::min(extent.left, vertex.x);
        extent.right = std::max(extent.right, vertex.x);
        extent.bottom = std::max(extent.bottom, vertex.y);
    }
    return extent;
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

// However the player turns it, the scattered cloud of the largest picture stays inside the screen's width,
// on a narrow phone as on a wide one.
TEST(PictureView, TheCloudStaysInsideTheWidthOfEveryScreenAtAnyTurn) {
    MainSceneRun game = PlayingTheLargestPicture();
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600));
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {720, 1600}, {768, 1024}}) {
        engine::Screen::SetSize(width, height);
        for (int turn = 0; turn < 8; ++turn) {
            rotate.SetRotation({engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                                engine::Random::Range(0.0f, 360.0f)});
            game.run.Step();
            const Extent extent = DrawnExtent(Drawn());
            EXPECT_GE(extent.left, 0) << width << " x " << height;
            EXPECT_LE(extent.right, static_cast<float>(width)) << width << " x " << height;
        }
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

// On the win screen the finished picture stands clear of the card, on a phone and on a tall phone.
TEST(PictureView, TheFinishedPictureStandsAboveTheWinScreensCard) {
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}}) {
        MainSceneRun game({}, 3, game::PictureChoice{game::PictureSource::Gallery, 5});
        engine::Screen::SetSize(width, height);
        game::PictureRotate& rotate = game::PictureRotate::Instance();
        ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600));
        testing_support::DragDriver driver(game.run);
        ASSERT_TRUE(driver.DragTo(rotate.targetAngles.front()));
        ASSERT_TRUE(game.StepUntilShown(game::UIController::Instance().winPanel));
        game.run.Step();

        const auto* framing = engine::FindFirstObjectByType<game::PictureFraming>();
        const engine::GameObject& card = *framing->winCard->gameObject();
        const float cardTop = static_cast<float>(height) - framing->winCard->CanvasRect().yMax() *
                                                               engine::Canvas::Above(card)->scaleFactor();
        EXPECT_LT(DrawnExtent(Drawn()).bottom, cardTop) << width << " x " << height;
    }
}
