/*
 * Checks what becomes of a built picture's pixels when it is cleared, and how the reveal routine
 * fades them in. Pixels travel between poolRoot, which holds 4096 once filled, and pictureRoot: a
 * build takes them out and ClearPicture puts them back, so the child counts tell where they are.
 * Builds and reveals are routines that advance with scene.run.Step(), so a build must run to its
 * end before its pixels are read. A build with true as second argument ends opaque, while a plain
 * one leaves pixels at alpha 0 for the reveal.
 */
#include "engine/math/Quaternion.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/picture/CreatePicture.h"
#include "tests/game/picture/PictureTestScene.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::FullPicture;
using testing_support::PictureFromRows;
using testing_support::PictureTestScene;

namespace {

SpriteRenderer* RendererOf(Transform* pixel) {
    return pixel->gameObject()->GetComponent<SpriteRenderer>();
}

struct Teardown : ::testing::Test {
    PictureTestScene scene;

    void SetUp() override { scene.FillPool(); }

    // Steps frames until the routine stops, giving up after 300. A failed ASSERT leaves only this
    // function, so the calling test still runs on.
    void RunToEnd(const RoutineHandle& routine) {
        ASSERT_TRUE(scene.run.StepUntil([&] { return !routine.isRunning(); }, 300));
    }
};

} // namespace

TEST_F(Teardown, ClearingReturnsEveryPixelToAFullInactivePoolAndDestroysTheClusters) {
    scene.builder->ClearPicture();
    EXPECT_EQ(scene.poolRoot->childCount(), 4096) << "nothing built, nothing to do";

    // 64 x 64 cells need exactly the 4096 pixels of the pool, which is why it stands empty after
    // the build.
    game::Palette picture = FullPicture(64, 64, 1);
    picture.twoGrid[10].gridElements[20] = 2;
    const int index = scene.AddPicture(picture);
    RunToEnd(scene.Build(index));
    ASSERT_EQ(scene.poolRoot->childCount(), 0);
    const std::vector<Transform*> builtGroups = scene.Groups();
    // Raw pointers would dangle once the clusters are destroyed; a Ref turns false instead, which
    // the loop after the clear relies on.
    const std::vector<Ref<Transform>> groups(builtGroups.begin(), builtGroups.end());
    ASSERT_FALSE(groups.empty());
    Transform* corner = scene.PixelAtCell(picture, 0, 0);
    ASSERT_EQ(RendererOf(corner)->color.a, 0);
    scene.pictureRoot->SetEulerAngles({10, 20, 30});
    scene.builder->UpdatePixelFacing();

    scene.builder->ClearPicture();
    EXPECT_TRUE(scene.builder->PlacedObjects().empty());
    ASSERT_EQ(scene.poolRoot->childCount(), 4096);
    for (int i = 0; i < 4096; ++i) {
        Transform* pixel = scene.poolRoot->GetChild(i);
        ASSERT_FALSE(pixel->gameObject()->activeSelf());
        ASSERT_EQ(pixel->rotation(), Quaternion::identity());
    }
    EXPECT_EQ(RendererOf(corner)->color.a, 0) << "a teardown does not reset colours";
    // The clusters' destruction shows only after a frame, so the root's children are counted after
    // this step.
    scene.run.Step();
    EXPECT_EQ(scene.pictureRoot->childCount(), 0);
    for (const Ref<Transform>& group : groups) {
        EXPECT_FALSE(group);
    }

    scene.pictureRoot->SetEulerAngles({0, 0, 0});
    RunToEnd(scene.Build(index, true));
    EXPECT_EQ(scene.PixelAtCell(picture, 0, 0), corner) << "the pool hands its pixels out in the same order";
    EXPECT_EQ(RendererOf(corner)->color, Color(1, 0, 0)) << "the next build colours it afresh";
    EXPECT_EQ(RendererOf(scene.PixelAtCell(picture, 10, 20))->color, Color(0, 1, 0));
}

TEST_F(Teardown, ClearingAFinishedViewMovesThePixelsBackAndDestroysNothing) {
    RunToEnd(scene.Build(scene.AddPicture(FullPicture(5, 4)), true));
    // A copy, because ClearPicture empties the builder's own list.
    std::vector<Ref<Transform>> pixels(scene.builder->PlacedObjects());
    scene.builder->ClearPicture();
    EXPECT_EQ(scene.pictureRoot->childCount(), 0);
    scene.run.Step();
    EXPECT_EQ(scene.poolRoot->childCount(), 4096);
    for (const Ref<Transform>& pixel : pixels) {
        EXPECT_TRUE(pixel);
    }
}

TEST_F(Teardown, RevealRaisesEveryAlphaBelowOneByTheFrameTimeUntilAPassChangesNothing) {
    scene.run.frameSeconds = 0.3f;
    scene.builder->clusterChance = 0;
    game::Palette picture = FullPicture(15, 15);
    picture.twoGrid[7].gridElements[7] = 4;
    RunToEnd(scene.Build(scene.AddPicture(picture)));
    SpriteRenderer* hidden = RendererOf(scene.PixelAtCell(picture, 14, 11));
    SpriteRenderer* halfTransparent = RendererOf(scene.PixelAtCell(picture, 7, 7));
    SpriteRenderer* opaque = RendererOf(scene.PixelAtCell(picture, 14, 7));
    // The destroyed pixel was placed by the build, so the reveal has to get past it.
    Destroy(scene.PixelAtCell(picture, 0, 0)->gameObject());
    scene.run.Step();

    RoutineHandle reveal = scene.runner->StartRoutine(scene.builder->RevealColorsRoutine());
    // StartRoutine already runs the first pass, hence 0.3 before any step. Alpha is not capped:
    // 0.9 is still below one and goes to 1.2, and 0.5 goes through 0.8 to 1.1. Pass 4 changes
    // nothing, and the step after it ends the routine.
    const float expectedHidden[] = {0.3f, 0.6f, 0.9f, 1.2f, 1.2f};
    const float expectedHalf[] = {0.8f, 1.1f, 1.1f, 1.1f, 1.1f};
    for (int pass = 0; pass < 5; ++pass) {
        EXPECT_NEAR(hidden->color.a, expectedHidden[pass], 1e-5f) << "pass " << pass;
        EXPECT_NEAR(halfTransparent->color.a, expectedHalf[pass], 1e-5f) << "pass " << pass;
        EXPECT_EQ(opaque->color.a, 1);
        EXPECT_TRUE(reveal.isRunning());
        scene.run.Step();
    }
    EXPECT_TRUE(reveal.isFinished()) << "ends at the first resumption after a pass without change";
    EXPECT_EQ(hidden->color, Color(1, 0, 0, hidden->color.a));
}

TEST_F(Teardown, RevealWithNothingToRaiseEndsAfterOneFrame) {
    RoutineHandle beforeAnyBuild = scene.runner->StartRoutine(scene.builder->RevealColorsRoutine());
    scene.run.Step();
    EXPECT_TRUE(beforeAnyBuild.isFinished());

    RunToEnd(scene.Build(scene.AddPicture(PictureFromRows({"123", "321"})), true));
    RoutineHandle allOpaque = scene.runner->StartRoutine(scene.builder->RevealColorsRoutine());
    scene.run.Step();
    EXPECT_TRUE(allOpaque.isFinished());
    scene.builder->ClearPicture();

    RunToEnd(scene.Build(scene.AddPicture(FullPicture(15, 15))));
    // The first pass runs here and raises the hidden pixels, so the routine waits for another.
    // That pass comes after the clear, changes nothing, and the second step ends it.
    RoutineHandle cleared = scene.runner->StartRoutine(scene.builder->RevealColorsRoutine());
    scene.builder->ClearPicture();
    scene.run.Step();
    EXPECT_TRUE(cleared.isRunning()) << "one more pass finds the list empty";
    scene.run.Step();
    EXPECT_TRUE(cleared.isFinished());
}
