#include "engine/math/Quaternion.h"
#include "game/gameplay/PictureRotate.h"
#include "tests/support/GameplayScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Quaternion;
using engine::RoutineHandle;
using engine::Vector3;
using testing_support::GameplayScene;

namespace {

// The front view is the only solution; rotation is on, so drags and the solve test run beside the hint.
struct Hint : ::testing::Test {
    GameplayScene scene;
    int solves = 0;

    Hint() {
        scene.rotate->Solved().AddListener([this](Vector3) { ++solves; });
        scene.EnableRotationWithoutPicture();
    }

    // Starts the hint from the orientation and steps until it ends; returns the frames it took.
    int RunFrom(Vector3 start) {
        scene.rotate->SetRotation(start);
        RoutineHandle hint = scene.buildRunner->StartRoutine(scene.rotate->HintRoutine());
        int frames = 0;
        while (hint.isRunning() && frames < 1000) {
            scene.run.Step();
            ++frames;
        }
        return frames;
    }
};

} // namespace

TEST_F(Hint, TurnsToThreeDegreesOffTheFrontViewSignedByTheCurrentAnglesInAboutTwoSeconds) {
    struct Case {
        Vector3 start;
        Vector3 target;
    };
    const Case cases[] = {
        {{20, 200, 45}, {3, -3, 45}}, {{0, 200, 45}, {-3, -3, 45}}, {{20, 0, 0}, {3, -3, 0}},
        {{20, 90, 300}, {3, 3, 300}}, {{340, 10, 0}, {-3, 3, 0}},
    };
    scene.rotate->solveThreshold = 3.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << ", " << c.start.y << ", " << c.start.z);
        const int frames = RunFrom(c.start);
        EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(c.target));
        EXPECT_NEAR(frames, 120, 2) << "half the remaining angle a second: two seconds at 60 frames";
        EXPECT_TRUE(scene.rotate->RotationEnabled());
    }
    EXPECT_EQ(solves, 0) << "the last degrees are the player's";
}

// The hint stops short on the cloud's own side of the front view (a read-back angle above 180 is a turn the
// other way), so from anywhere outside the widest solve window the settings allow its turn never enters it.
TEST_F(Hint, NeverSolvesThePictureFromAnyStartOutsideTheWidestSolveWindow) {
    scene.rotate->solveThreshold = 3.5f;
    for (float pitch = -80; pitch <= 80 && solves == 0; pitch += 10) {
        for (float yaw = -180; yaw < 180 && solves == 0; yaw += 15) {
            for (const float roll : {0.0f, 130.0f}) {
                const Vector3 start{pitch, yaw, roll};
                if (std::abs(pitch) < 4 && std::abs(yaw) < 4) {
                    continue;
                }
                RunFrom(start);
                ASSERT_EQ(solves, 0) << "from " << pitch << ", " << yaw << ", " << roll;
            }
        }
    }
}

TEST_F(Hint, ASolveByThePlayerMidwayEndsItTheNextFrame) {
    scene.rotate->SetRotation({20, 200, 45});
    RoutineHandle hint = scene.buildRunner->StartRoutine(scene.rotate->HintRoutine());
    scene.run.Step(30);
    scene.rotate->SetRotation({0, 0, 0});
    scene.run.Step();
    EXPECT_EQ(solves, 1) << "the player's solve turns rotation off";
    EXPECT_TRUE(hint.isRunning());
    scene.run.Step();
    EXPECT_FALSE(hint.isRunning());
}
