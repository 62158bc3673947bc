/*
 * Follows the turning of a picture from its random start through drags and keys to the solve, the
 * snap home, Finished and the end of its level. Each test builds its own GameplayScene, steps it
 * frame by frame and reads the events raised and the rotation left. Tests of the turning alone
 * switch it on with EnableRotationWithoutPicture; those that need pieces or a level call StartUp,
 * then StartLevel, and step until rotation is enabled. A frame is a sixtieth of a second, and many
 * expected angles and frame counts rest on that.
 */
#include "game/gameplay/PictureRotate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "tests/support/GameplayScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace engine;
using testing_support::GameplayScene;

namespace {

// The angle the solve test measures between an orientation and a target: both without roll.
float SolveAngle(Vector3 orientation, Vector2 target) {
    // Going through a quaternion gives the angles as they read back, pitch -10 as 350 for one,
    // before the roll is dropped. So {0, 0, 120} is 0 degrees away from the target (0, 0).
    const Vector3 read = Quaternion::Euler(orientation).eulerAngles();
    return Quaternion::Angle(Quaternion::Euler(read.x, read.y, 0), Quaternion::Euler(target.x, target.y, 0));
}

const std::vector<Vector2> noTargets;

} // namespace

TEST(PictureRotateSolve, SolvesStrictlyInsideTheThresholdAndPassesTheEarlierTarget) {
    // About 0.36 degrees. The first two cases take the next float above this value and the value
    // itself as their threshold, so that one smallest step tells "less than" from "less than or
    // equal".
    const float justOff = SolveAngle({0.3f, 0.2f, 0}, {0, 0});
    struct Case {
        const char* what;
        std::vector<Vector2> targets;
        Vector3 orientation;
        float threshold;
        std::optional<Vector3> solvedWith;
    };
    // With two matching targets, 10.1 lies 0.1 from either pitch, so the order of the list decides
    // and (10, 20) is passed. In the front view the first target is far off and the second
    // matches, since the roll of 120 is not measured. Pitch -10 reads back as 350, which leaves
    // about 0.1 degrees to (350, 180).
    const Case cases[] = {
        {"strictly below the threshold", {{0, 0}}, {0.3f, 0.2f, 0}, std::nextafter(justOff, 1.0f), Vector3{}},
        {"exactly at the threshold", {{0, 0}}, {0.3f, 0.2f, 0}, justOff, std::nullopt},
        {"two matching targets", {{10, 20}, {10.2f, 20}}, {10.1f, 20, 0}, 0.5f, Vector3{10, 20, 0}},
        {"front view rolled by 120", {{30, 40}, {0, 0}}, {0, 0, 120}, 0.5f, Vector3{0, 0, 0}},
        {"pitch read back as 350", {{350, 180}}, {-10, 180.1f, 5}, 0.5f, Vector3{350, 180, 0}},
        {"far from every target", {{0, 0}, {45, 90}}, {20, 200, 0}, 0.5f, std::nullopt},
        {"no targets at all", {}, {0, 0, 0}, 0.5f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayScene scene(c.targets);
        scene.rotate->solveThreshold = c.threshold;
        std::vector<Vector3> solved;
        scene.rotate->Solved().AddListener([&solved](Vector3 target) { solved.push_back(target); });
        scene.EnableRotationWithoutPicture();
        scene.rotate->SetRotation(c.orientation);
        // Two frames, so that a solve raised again in the second would show as a second entry.
        scene.run.Step(2);
        if (c.solvedWith) {
            ASSERT_EQ(solved.size(), 1u);
            EXPECT_EQ(solved[0], *c.solvedWith);
            EXPECT_FALSE(scene.rotate->RotationEnabled());
        } else {
            EXPECT_TRUE(solved.empty());
            EXPECT_TRUE(scene.rotate->RotationEnabled());
        }
    }
}

TEST(PictureRotateSolve, DragsTurnAboutTheWorldAxesBeforeTheCurrentRotation) {
    GameplayScene scene(noTargets);
    scene.EnableRotationWithoutPicture();
    scene.rotate->SetRotation({0, 0, 90});
    scene.input->SetDeltaY(1);
    scene.input->SetDeltaX(0.5f);
    scene.run.Step();
    // One unit of drag is 10 degrees: DeltaY 1 gives pitch +10 and DeltaX 0.5 gives yaw -5, its
    // sign reversed. The drag is the left factor and so turns about the world's axes; with a roll
    // of 90 the other order would give a different rotation.
    const Quaternion expected = Quaternion::Euler(10, -5, 0) * Quaternion::Euler(0, 0, 90);
    EXPECT_EQ(scene.pictureRoot->rotation(), expected);
    EXPECT_EQ(scene.input->DeltaX(), 0);
    EXPECT_EQ(scene.input->DeltaY(), 0);
}

// At a desk the arrow keys and the wheel turn the cloud as a drag would, by a fine rate, and only while
// rotation is on; the drag surface's values are the drag's alone.
TEST(PictureRotateSolve, ArrowKeysAndTheWheelTurnAsADragWouldWhileRotationIsOn) {
    GameplayScene scene;
    const auto hold = [&](Key key, int frames) {
        Input::PressKey(key);
        scene.run.Step(frames);
        Input::ReleaseKey(key);
    };
    hold(Key::Right, 30);
    EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::identity()) << "no rotation before the picture";

    scene.EnableRotationWithoutPicture();
    // The yaw of 30 keeps the picture away from the target (0, 0), so no solve ends the rotation
    // midway, and the roll of 90 tells the world's axes from the picture's own.
    scene.rotate->SetRotation({0, 30, 90});
    const Quaternion start = scene.pictureRoot->rotation();
    hold(Key::Up, 60);
    EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(10, 0, 0) * start)
        << "a second: 10 degrees about the world's x axis, before the current rotation";
    EXPECT_EQ(scene.input->DeltaX(), 0);
    EXPECT_EQ(scene.input->DeltaY(), 0);
    // Down takes back the 10 degrees of Up, so against the start only the 5 degrees of Left
    // remain, half a second at the same rate.
    hold(Key::Down, 60);
    hold(Key::Left, 30);
    EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(0, 5, 0) * start)
        << "left as a drag leftwards";
    Input::Scroll(2);
    scene.run.Step();
    EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(0, 3, 0) * start) << "the wheel turns the yaw";

    // At 10 degrees a second the 6 degrees of yaw take 36 frames at most, well inside the 60
    // allowed.
    scene.rotate->SetRotation({0, 6, 0});
    Input::PressKey(Key::Right);
    EXPECT_TRUE(scene.run.StepUntil([&] { return scene.solvedCount == 1; }, 60)) << "the solve test runs";
    Input::ReleaseKey(Key::Right);
}

TEST(PictureRotateStart, RotationStartsATenthOfARealSecondAfterTheBuildWhateverTheTimeScale) {
    // At time scale 0 game time stands still, so a delay counted in it would never run out.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        GameplayScene scene;
        Time::SetTimeScale(timeScale);
        scene.rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
        scene.builder->PictureBuilt().Invoke();
        const Quaternion start = scene.pictureRoot->rotation();
        // Set once, before rotation starts, and kept through the wait: 0.5 times 10 gives the 5
        // degrees seen after the seventh frame.
        scene.input->SetDeltaY(0.5f);
        scene.run.Step(5);
        EXPECT_FALSE(scene.rotate->RotationEnabled()) << "0.083 s of real time";
        EXPECT_EQ(scene.pictureRoot->rotation(), start) << "drags wait for rotation";
        scene.run.Step();
        EXPECT_TRUE(scene.rotate->RotationEnabled()) << "0.1 s of real time";
        scene.run.Step();
        EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(5, 0, 0) * start)
            << "the last drag value reaches the first frame with rotation";
    }
}

TEST(PictureRotateStart, ASecondPrepareLeavesOneRandomStartAndOneDelayedEnable) {
    GameplayScene scene(noTargets, 7);
    std::vector<game::OutcomeKind> prepared;
    scene.rotate->LevelPrepared().AddListener(
        [&](game::OutcomeKind outcome) { prepared.push_back(outcome); });
    scene.rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
    scene.rotate->PrepareForPicture(game::OutcomeKind::Tutorial, nullptr, {});
    EXPECT_EQ(scene.builder->PictureBuilt().listenerCount(), 2);
    EXPECT_EQ(prepared,
              (std::vector<game::OutcomeKind>{game::OutcomeKind::Gallery, game::OutcomeKind::Tutorial}));

    // Draws the expected numbers, then sets the same seed again so that the listener draws them
    // too. Had both prepares left a random start, the second would take numbers four to six and
    // the rotation would differ.
    Random::InitState(99);
    const int x = Random::Range(0, 360);
    const int y = Random::Range(0, 360);
    const int z = Random::Range(0, 360);
    Random::InitState(99);
    scene.builder->PictureBuilt().Invoke();
    EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(float(x), float(y), float(z)))
        << "three draws, in the order x, y, z";
}

TEST(PictureRotateSnap, ARollIsTurnedHomeInAboutASecondAfterBothPhasesAndTheReveal) {
    GameplayScene scene;
    scene.EnableRotationWithoutPicture();
    // A roll of 120 at 2 degrees a frame takes 60 turns. The first falls in the solve frame, so
    // the last comes 59 frames later and Finished one frame after that.
    scene.rotate->SetRotation({0, 0, 120});
    int solvedFrame = 0;
    scene.rotate->Solved().AddListener([&](Vector3) { solvedFrame = Time::frameCount(); });
    scene.run.Step();
    ASSERT_EQ(scene.solvedCount, 1);

    int homeFrame = 0;
    ASSERT_TRUE(scene.run.StepUntil([&] {
        if (homeFrame == 0 && scene.pictureRoot->eulerAngles() == Vector3{}) {
            homeFrame = Time::frameCount();
        }
        return scene.finishedCount == 1;
    }));
    EXPECT_EQ(homeFrame - solvedFrame, 59) << "2 degrees a frame, the first turn in the frame of the solve";
    EXPECT_EQ(Time::frameCount() - solvedFrame, 60) << "Finished follows the check that finds the turn home";
    EXPECT_EQ(scene.solvedCount, 1);
}

TEST(PictureRotateSnap, FinishedWaitsForTheRevealWhenItEndsLast) {
    GameplayScene scene;
    scene.StartUp();
    scene.StartLevel(0);
    ASSERT_TRUE(scene.run.StepUntil([&] { return scene.rotate->RotationEnabled(); }, 100));
    scene.rotate->SetRotation({0, 0, 30});
    scene.run.Step();
    ASSERT_EQ(scene.solvedCount, 1);
    Time::SetTimeScale(0.5f);

    auto hiddenLeft = [&] {
        for (const Ref<Transform>& placed : scene.builder->PlacedObjects()) {
            if (auto* renderer = placed->gameObject()->GetComponent<SpriteRenderer>();
                renderer && renderer->color.a < 1) {
                return true;
            }
        }
        return false;
    };
    int revealedFrame = 0;
    ASSERT_TRUE(scene.run.StepUntil([&] {
        // Tested every frame, so that Finished cannot come early and go unnoticed once the last
        // piece has caught up.
        EXPECT_TRUE(scene.finishedCount == 0 || !hiddenLeft());
        if (revealedFrame == 0 && !hiddenLeft()) {
            revealedFrame = Time::frameCount();
        }
        return scene.finishedCount == 1;
    }));
    EXPECT_EQ(scene.pictureRoot->eulerAngles(), Vector3{});
    EXPECT_EQ(Time::frameCount() - revealedFrame, 2) << "the reveal ends after a pass with nothing to raise";
}

// Read back, some targets miss themselves by a few millionths of a degree, (80, 75) as (80, 74.99998) for
// one; the snap must end on them all the same, and after a solve in a frame without game time.
TEST(PictureRotateSnap, EndsOnEveryValidTargetAndAfterASolveInAPausedFrame) {
    struct Case {
        Vector2 target;
        Vector3 start;
        bool paused;
    };
    // At pitch 90 yaw and roll turn about the same axis, so the angles read back cannot tell them
    // apart. The last case solves while the time scale is 0.
    const Case cases[] = {
        {{80, 75}, {80.1f, 75, 40}, false},
        {{350, 200}, {350, 200.2f, 300}, false},
        {{90, 30}, {89.9f, 30, 10}, false},
        {{0, 0}, {0.1f, 0, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y << (c.paused ? " paused" : ""));
        GameplayScene scene({c.target});
        scene.EnableRotationWithoutPicture();
        Time::SetTimeScale(c.paused ? 0.0f : 1.0f);
        scene.rotate->SetRotation(c.start);
        scene.run.Step();
        ASSERT_EQ(scene.solvedCount, 1);
        // For the paused case these are 30 more frames without game time; the snap has to outlast
        // them and still end once the scale is back at 1.
        scene.run.Step(30);
        Time::SetTimeScale(1);
        EXPECT_TRUE(scene.StepUntilFinished(1, 300));
        EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::Euler(c.target.x, c.target.y, 0));
    }
}

TEST(PictureRotateStart, TargetsOutsideReadBackFormAreDroppedWithAnError) {
    // Entry 1 has a pitch below 0 and entry 2 a yaw past 360. The errors count places in the list
    // as it was given: (30, 400) is reported as 2 although entry 1 is dropped as well.
    GameplayScene scene({{0, 0}, {-10, 20}, {30, 400}, {350, 10}});
    scene.run.Step();
    EXPECT_EQ(scene.rotate->targetAngles, (std::vector<Vector2>{{0, 0}, {350, 10}}));
    EXPECT_TRUE(
        scene.run.log().Contains("PictureRotate: targetAngles[1] = (-10, 20) is not in read-back form: "
                                 "pitch must be in [0, 90] or [270, 360) and yaw in [0, 360); it is "
                                 "ignored"));
    EXPECT_EQ(scene.run.log().Count("PictureRotate: targetAngles[2] = (30, 400) is not in read-back form: "
                                    "pitch must be in [0, 90] or [270, 360) and yaw in [0, 360); it is "
                                    "ignored"),
              1);
}

namespace {

// Counts how often a level marks its cell, so that a second mark shows, and needs none of a real
// cell's faces.
class RecordingCell : public game::LevelCell {
public:
    void MarkCompleted() override { ++marked; }
    void RefreshCurrent() override {}
    int marked = 0;
};

} // namespace

// However a level ends, nothing of it turns, solves, records or finishes afterwards; one left after its
// solve counts once in the level progress.
TEST(PictureRotateLevel, AnEndedLevelTurnsSolvesRecordsAndFinishesNothingMore) {
    struct Case {
        const char* how;
        bool solveFirst;
        std::function<void(GameplayScene&)> end;
        bool levelAfter;
        // How often LevelLeft is raised. The refused picture makes it 2: once for the level it
        // replaces and once for the refused level itself, after which no level is current.
        int levelsLeft = 1;
    };
    const Case cases[] = {
        {"left while it is played, during a hint", false,
         [](GameplayScene& scene) {
             scene.rotate->StartHint(*scene.buildRunner);
             scene.run.Step();
             scene.rotate->EndLevel();
         },
         false},
        {"left during its snap", true, [](GameplayScene& scene) { scene.rotate->EndLevel(); }, false},
        {"replaced by the next level during its snap", true,
         [](GameplayScene& scene) {
             scene.rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
         },
         true},
        {"replaced by a level whose picture is refused", false,
         [](GameplayScene& scene) { scene.StartLevel(5); }, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameplayScene scene;
        scene.StartUp();
        auto* cell = GameObject::Create("Cell")->AddComponent<RecordingCell>();
        int left = 0;
        scene.rotate->LevelLeft().AddListener([&](const game::Level& level) {
            ++left;
            EXPECT_EQ(level.solved, c.solveFirst && left == 1);
        });
        scene.StartLevel(0, cell);
        ASSERT_TRUE(scene.run.StepUntil([&] { return scene.rotate->RotationEnabled(); }, 100));
        if (c.solveFirst) {
            scene.rotate->SetRotation({0, 0, 30});
            scene.run.Step();
            ASSERT_EQ(scene.solvedCount, 1);
        }
        c.end(scene);
        EXPECT_EQ(left, c.levelsLeft);
        EXPECT_EQ(scene.rotate->CurrentLevel() != nullptr, c.levelAfter);
        EXPECT_FALSE(scene.rotate->RotationEnabled());

        const Quaternion atEnd = scene.pictureRoot->rotation();
        // A roll of 30 needs only 15 turns of 2 degrees, so in 200 frames a snap that had outlived
        // its level would show.
        scene.run.Step(200);
        EXPECT_EQ(scene.pictureRoot->rotation(), atEnd) << "no snap or hint turns it";
        // Puts the picture right on the target: with rotation off, the solve test must not answer.
        scene.rotate->SetRotation({0, 0, 0});
        scene.run.Step(2);
        EXPECT_EQ(scene.solvedCount, c.solveFirst ? 1 : 0);
        EXPECT_EQ(scene.finishedCount, 0);
        EXPECT_EQ(cell->marked, c.solveFirst ? 1 : 0);
        // A solved level counts here although Finished was never raised, as it was left during its
        // snap.
        EXPECT_EQ(scene.progress->levelsCompleted, c.solveFirst ? 1 : 0);
    }
}
