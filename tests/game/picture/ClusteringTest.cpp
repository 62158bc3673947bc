/*
 * Checks how a built picture's pixels are gathered under shared parent objects, down to the order
 * in which random numbers are drawn. The tests add a small picture to the scene, start a build
 * routine, step frames until it has wrapped its clusters or ended, and then read the groups,
 * positions and placed objects. The prediction code and the build share one random generator, so
 * it is seeded again before each of them. Tests that look at flat positions stop at the wrapping
 * frame, while the depth test runs the build to its end.
 */
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"
#include "game/picture/CreatePicture.h"
#include "tests/game/picture/PictureTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

using namespace engine;
using testing_support::FullPicture;
using testing_support::PictureFromRows;
using testing_support::PictureTestScene;

namespace {

struct Clustering : ::testing::Test {
    PictureTestScene scene;

    // gtest makes a new fixture for each test, so each one fills a scene of its own before its
    // first build.
    void SetUp() override { scene.FillPool(); }

    // Steps to the frame in which the clusters are wrapped, before the scatter moves anything in depth.
    void StepToWrapping(const RoutineHandle& build) {
        // Also stops when the build ends without a group, so a picture that forms none does not
        // use up the 100 steps. The caller still has to check the groups. A failed ASSERT_TRUE
        // leaves this helper, not the test that called it.
        ASSERT_TRUE(scene.run.StepUntil([&] { return !scene.Groups().empty() || !build.isRunning(); }, 100));
    }
};

// The outcome of grouping a 2 x 1 picture, worked out by hand from the draws of the shared generator.
// A is the left pixel, B the right one; A is placed first. Every growth step draws four join tests, for
// the neighbours up, down, left and right; in this picture only A's right and B's left can find a pixel.
struct PairOutcome {
    // The pixel that starts the group and becomes its first child, or None when both stay alone.
    enum Seed { None, A, B } seed;
    // Join draws made before the first depth draw: 8 for None, 8 or 12 when A is the seed, 12 or
    // 16 when B is.
    int draws;
};

// Replays the growth on the real generator, lowering the chance by chanceStep with each growth
// step: 60 and 30 give 60, 30 and then 0. The generator is left advanced, so the caller must seed
// it again.
PairOutcome ExpectedPairOutcome(unsigned seed, int startChance, int chanceStep) {
    Random::InitState(seed);
    int draws = 0;
    // The four tests of one growth step; answers whether the one towards the other pixel passed.
    auto step = [&](int chance, int towardsOther) {
        bool passed = false;
        // The loop has no early exit: all four numbers are drawn even after a pass, because a
        // skipped draw would shift each later one.
        for (int direction = 0; direction < 4; ++direction) {
            // The number is drawn before the direction is looked at, so a test towards an empty
            // cell uses one up too.
            const bool joins = Random::Range(0, 100) < chance;
            passed = passed || (direction == towardsOther && joins);
            ++draws;
        }
        return passed;
    };
    // Places in the draw order: up is 0, down 1, left 2, right 3.
    const int right = 3, left = 2;
    if (step(startChance, right)) {
        // B joins A; growing from B, A (still without children) may be queued again and grows once more.
        if (step(startChance - chanceStep, left)) {
            // The result is dropped because both pixels are already in the group; the call is made
            // for its four draws.
            step(startChance - 2 * chanceStep, right);
        }
        return {PairOutcome::A, draws};
    }
    // A found no partner, so B starts a cluster of its own with the full start chance, not a
    // lowered one.
    if (step(startChance, left)) {
        if (step(startChance - chanceStep, right)) {
            step(startChance - 2 * chanceStep, left);
        }
        return {PairOutcome::B, draws};
    }
    return {PairOutcome::None, draws};
}

} // namespace

TEST_F(Clustering, JoinTestsDrawInTheirOrderWithTheEffectiveChances) {
    struct Case {
        int passedChance, passedStep, fieldChance, fieldStep, effectiveChance, effectiveStep;
    };
    // A passed value of 0 falls back to the builder's field, each value by itself: the last case
    // takes chance 70 from the call and step 10 from the field.
    const Case cases[] = {
        {0, 0, 60, 30, 60, 30}, {90, 45, 60, 30, 90, 45}, {0, 0, 35, 20, 35, 20}, {70, 0, 60, 10, 70, 10}};
    const int picture = scene.AddPicture(FullPicture(2, 1));
    std::set<int> outcomesSeen;
    for (const Case& c : cases) {
        scene.builder->clusterChance = c.fieldChance;
        scene.builder->clusterChanceStep = c.fieldStep;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const PairOutcome expected = ExpectedPairOutcome(seed, c.effectiveChance, c.effectiveStep);
            // The prediction has advanced the generator. Seeding again and skipping the join draws
            // brings it to the first depth draw.
            Random::InitState(seed);
            for (int i = 0; i < expected.draws; ++i) {
                Random::Range(0, 100);
            }
            // r = 1: the group sits at x = -0.5; of two lone pixels, A sits at x = -1 (no depth) and B at 0.
            const float range = expected.seed == PairOutcome::None ? 1.0f : std::sqrt(1.0f - 0.25f);
            // The depth range of a lone A is sqrt(1 - 1) = 0, yet its draw still happens. Without
            // this line B would be expected at the number that A used up.
            if (expected.seed == PairOutcome::None) {
                Random::Range(-0.0f, 0.0f);
            }
            // A pair moves in depth as one group and takes a single draw within about 0.866; a
            // lone B draws within 1.
            const float expectedDepth = Random::Range(-range, range);

            Random::InitState(seed);
            RoutineHandle build = scene.Build(picture, false, c.passedChance, c.passedStep);
            ASSERT_TRUE(scene.run.StepUntil([&] { return !build.isRunning(); }, 100));
            const auto& placed = scene.builder->PlacedObjects();
            // The left pixel is placed first and groups follow the pixels, so indexes 0 and 1 are
            // A and B in all three outcomes.
            Transform* a = placed[0].get();
            Transform* b = placed[1].get();
            const std::vector<Transform*> groups = scene.Groups();
            SCOPED_TRACE("chance " + std::to_string(c.effectiveChance) + ", step " +
                         std::to_string(c.effectiveStep) + ", seed " + std::to_string(seed));
            if (expected.seed == PairOutcome::None) {
                EXPECT_TRUE(groups.empty());
                EXPECT_FLOAT_EQ(b->position().z, expectedDepth);
            } else {
                ASSERT_EQ(groups.size(), 1u);
                ASSERT_EQ(groups[0]->childCount(), 2);
                EXPECT_EQ(groups[0]->GetChild(0), expected.seed == PairOutcome::A ? a : b)
                    << "the seed comes first";
                EXPECT_FLOAT_EQ(groups[0]->position().z, expectedDepth);
            }
            outcomesSeen.insert(expected.seed);
            scene.builder->ClearPicture();
            scene.run.Step();
        }
    }
    // Counted over all cases together, so that no branch of the prediction goes unused.
    EXPECT_EQ(outcomesSeen.size(), 3u) << "the seeds cover no cluster and both seeds";
}

TEST_F(Clustering, NoClusterFormsWhenTheStartChanceIsZeroOrBelow) {
    const int picture = scene.AddPicture(FullPicture(6, 6));
    scene.builder->clusterChance = 0;
    // The 0 falls back to the field, which is 0 as well. With either value no draw from 0 upwards
    // can lie below the chance, so all 36 pixels hang directly from the root.
    for (int passed : {0, -5}) {
        RoutineHandle build = scene.Build(picture, false, passed);
        ASSERT_TRUE(scene.run.StepUntil([&] { return !build.isRunning(); }, 100));
        EXPECT_TRUE(scene.Groups().empty()) << passed;
        EXPECT_EQ(scene.pictureRoot->childCount(), 36) << passed;
        EXPECT_EQ(scene.builder->PlacedObjects().size(), 36u);
        scene.builder->ClearPicture();
    }
}

TEST_F(Clustering, WithCertainJoinsEveryConnectedPixelJoinsButDiagonalsAndIsolatedPixelsDoNot) {
    // A step of 0 keeps the chance at 100 however far a cluster grows.
    scene.builder->clusterChanceStep = 0;
    // Cells count from the bottom left: the lone pixel of the last row is cell (2, 0), the top
    // left one is (0, 2).
    const game::Palette picture = PictureFromRows({"11..1", "1...1", "..1.."});
    StepToWrapping(scene.Build(scene.AddPicture(picture), false, 100));

    const std::vector<Transform*> groups = scene.Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->childCount(), 3);
    EXPECT_EQ(groups[0]->GetChild(0), scene.PixelAtCell(picture, 0, 1))
        << "the first placed pixel is the seed";
    EXPECT_EQ(groups[0]->GetChild(1), scene.PixelAtCell(picture, 0, 2));
    EXPECT_EQ(groups[0]->GetChild(2), scene.PixelAtCell(picture, 1, 2));
    // The middle of the bounding box, x from -2 to -1 and y from 0 to 1. The mean of the three
    // pixels would be about (-1.67, 0.67).
    EXPECT_EQ(groups[0]->position(), Vector3(-1.5f, 0.5f, 0));
    EXPECT_EQ(groups[1]->childCount(), 2);
    EXPECT_EQ(groups[1]->position(), Vector3(2, 0.5f, 0));
    EXPECT_EQ(scene.PixelAtCell(picture, 2, 0)->parent(), scene.pictureRoot) << "only diagonal neighbours";
    EXPECT_EQ(scene.pictureRoot->childCount(), 3);
}

TEST_F(Clustering, ATwoPixelClusterSitsMidwayBetweenItsPixels) {
    // Cells of 0 hold no pixel, so the two set below are the whole picture. In 9 x 11 cells, cell
    // (7, 10) lies at (7 - 4, 10 - 5) = (3, 5).
    game::Palette picture = FullPicture(9, 11, 0);
    picture.twoGrid[7].gridElements[10] = 1;
    // A different value from its neighbour's: pixels join by position, whatever their colour
    // index.
    picture.twoGrid[8].gridElements[10] = 2;
    StepToWrapping(scene.Build(scene.AddPicture(picture), false, 100));

    const std::vector<Transform*> groups = scene.Groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->position(), Vector3(3.5f, 5, 0));
    ASSERT_EQ(groups[0]->childCount(), 2);
    EXPECT_EQ(groups[0]->GetChild(0)->position(), Vector3(3, 5, 0));
    EXPECT_EQ(groups[0]->GetChild(1)->position(), Vector3(4, 5, 0));
    EXPECT_EQ(scene.builder->PlacedObjects().back().get(), groups[0]) << "groups follow the pixels";
}

TEST_F(Clustering, DefaultClustersAreSmallFlatBlobsThatKeepEveryPixelExactlyInPlace) {
    const game::Palette picture = FullPicture(12, 12);
    RoutineHandle build = scene.Build(scene.AddPicture(picture));
    scene.run.Step();
    // Positions are copied by value before the wrapping, since the same transforms are read again
    // after they have new parents.
    std::vector<Vector3> placedAt;
    for (const Ref<Transform>& pixel : scene.builder->PlacedObjects()) {
        placedAt.push_back(pixel->position());
    }
    StepToWrapping(build);

    const auto& placed = scene.builder->PlacedObjects();
    const std::vector<Transform*> groups = scene.Groups();
    ASSERT_EQ(placed.size(), 144u + groups.size());
    EXPECT_GT(groups.size(), 10u);
    for (std::size_t i = 0; i < 144; ++i) {
        // Compared with == and no tolerance: getting a parent must not move a pixel even by a
        // rounding error.
        const Vector3 now = placed[i]->position();
        EXPECT_TRUE(now.x == placedAt[i].x && now.y == placedAt[i].y && now.z == 0) << "pixel " << i;
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Transform* group = groups[g];
        EXPECT_EQ(placed[144 + g].get(), group);
        ASSERT_GE(group->childCount(), 2);
        const Vector3 seed = group->GetChild(0)->position();
        float left = seed.x, right = seed.x, bottom = seed.y, top = seed.y;
        for (int i = 0; i < group->childCount(); ++i) {
            Transform* member = group->GetChild(i);
            const Vector3 p = member->position();
            EXPECT_EQ(member->childCount(), 0);
            // The distance is counted along rows and columns, so a diagonal neighbour is already 2
            // away.
            EXPECT_LE(std::abs(p.x - seed.x) + std::abs(p.y - seed.y), 2) << "two growth steps at most";
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        EXPECT_EQ(group->position(), Vector3((left + right) / 2, (bottom + top) / 2, 0));
    }
    for (Transform* child : scene.RootChildren()) {
        if (child->gameObject()->name != "Parent") {
            EXPECT_EQ(child->childCount(), 0) << "a lone pixel";
        }
    }
}

// Chances far above the shipped ones queue a pixel once for every path that reaches it while it waits, so
// the queue would grow without end.
TEST_F(Clustering, AClusterWhoseQueuePassesItsBoundStopsThereAndTheBuildFinishesWithOneWarning) {
    struct Case {
        // The bound in both cases comes to eight joins per cell: 32 x 32 x 8 = 8192 and 16 x 16 x
        // 8 = 2048.
        int size, chance, step;
        std::string warning;
    };
    const Case cases[] = {
        {32, 100, 1,
         "CreatePicture: clustering a 32 x 32 picture queued more than 8192 joins for one cluster; clusters "
         "stop growing there"},
        {16, 200, 2,
         "CreatePicture: clustering a 16 x 16 picture queued more than 2048 joins for one cluster; clusters "
         "stop growing there"},
    };
    int builtCount = 0;
    // The listener is added once and serves both cases, so the count goes back to 0 inside the
    // loop.
    scene.builder->PictureBuilt().AddListener([&] { ++builtCount; });
    for (const Case& c : cases) {
        scene.run.log().Clear();
        builtCount = 0;
        RoutineHandle build =
            scene.Build(scene.AddPicture(FullPicture(c.size, c.size)), false, c.chance, c.step);
        ASSERT_TRUE(scene.run.StepUntil([&] { return !build.isRunning(); }, 1000));

        // The whole log is compared, so a second warning from another cluster of the same picture
        // would fail here.
        EXPECT_EQ(scene.run.log().Messages(), std::vector<std::string>{c.warning});
        EXPECT_EQ(builtCount, 1);
        int pixels = 0;
        for (Transform* piece : scene.RootChildren()) {
            // A group counts for its children and a lone pixel for itself, so a pixel dropped at
            // the bound would lower the sum.
            pixels += piece->gameObject()->name == "Parent" ? piece->childCount() : 1;
        }
        EXPECT_EQ(pixels, c.size * c.size) << "every pixel is in the picture, grouped or alone";
        EXPECT_FALSE(scene.Groups().empty());
        scene.builder->ClearPicture();
        scene.run.Step();
    }
}
