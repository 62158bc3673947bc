/*
 * Drives the picture builder frame by frame and checks what it has placed, coloured, grouped,
 * scattered and raised at each point. A build takes pixels from a pool that fills over the first
 * frames, places them in its first frame, groups neighbours into clusters, scatters the pieces in
 * depth, raises PictureBuilt and then switches the objects on in twenty passes. Tests of the pool
 * itself start from a bare scene, while the others use a fixture that has filled it. As one build
 * at a time is accepted, tests run a build to its end and clear the picture before they start
 * another.
 */
#include "game/picture/CreatePicture.h"

#include "engine/math/Quaternion.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/SaveManager.h"
#include "tests/game/picture/PictureTestScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

using namespace engine;
using testing_support::FullPicture;
using testing_support::PictureFromRows;
using testing_support::PictureTestScene;
using testing_support::RecordedEvent;
using testing_support::TestPalette;

namespace {

Color ColorOf(const Transform* pixel) {
    return pixel->gameObject()->GetComponent<SpriteRenderer>()->color;
}

// One column, from the bottom up: pairs of pixels each followed by an empty cell, then lone pixels each
// followed by an empty cell.
game::Palette PairsColumn(int pairs, int lonePixels) {
    std::vector<std::uint8_t> column;
    // PairsColumn(1, 1) gives {1, 1, 0, 1, 0}. The empty cells keep the pairs apart, so the number
    // of clusters is known beforehand: one for each pair when every pair is joined.
    for (int i = 0; i < pairs; ++i) {
        column.insert(column.end(), {1, 1, 0});
    }
    for (int i = 0; i < lonePixels; ++i) {
        column.insert(column.end(), {1, 0});
    }
    game::Palette picture;
    picture.palette = TestPalette();
    picture.twoGrid = {game::GridElement{column}};
    return picture;
}

// Starts each test with a full pool, so frames counted from a build hold no waiting for pixels,
// and records when and how often the builder raises its two events.
struct Builder : ::testing::Test {
    PictureTestScene scene;
    int builtCount = 0;
    // Stays -1 until a picture is built, so it cannot be mistaken for a real frame.
    int builtFrame = -1;
    int refusedCount = 0;

    void SetUp() override {
        scene.FillPool();
        scene.builder->PictureBuilt().AddListener([this] {
            ++builtCount;
            builtFrame = Time::frameCount();
        });
        // The listener runs inside the refusal and expects exactly one log line at that moment. A
        // test that has logged something already, or that provokes several refusals, must clear
        // the log before each of them.
        scene.builder->BuildRefused().AddListener([this] {
            EXPECT_EQ(scene.run.log().Lines().size(), 1u) << "raised after the error is logged";
            ++refusedCount;
        });
    }

    // Bounded to 200 frames, so a build that hangs becomes a failure and not an endless loop. The
    // ASSERT leaves just this helper; the calling test carries on after it.
    void RunToEnd(const RoutineHandle& build) {
        ASSERT_TRUE(scene.run.StepUntil([&] { return !build.isRunning(); }, 200));
    }
};

} // namespace

TEST(BuilderPool, FillsTwoHundredPixelsPerFrameAndIsFullIn21stFrameAfterStartUp) {
    PictureTestScene scene;
    scene.run.Step();
    EXPECT_EQ(scene.poolRoot->childCount(), 1) << "the start-up frame makes the first copy";
    scene.run.Step();
    EXPECT_EQ(scene.poolRoot->childCount(), 201);
    // After the start-up frame's single copy, twenty frames of 200 give 1 + 20 * 200 = 4001. The
    // next frame needs only the remaining 95 to reach 4096.
    scene.run.Step(19);
    EXPECT_EQ(scene.poolRoot->childCount(), 4001);
    scene.run.Step();
    ASSERT_EQ(scene.poolRoot->childCount(), 4096);
    // Waiting pixels must be inactive, or they would be drawn before any picture uses them, and
    // must already carry the renderer through which a build colours them.
    for (int i = 0; i < 4096; ++i) {
        GameObject* pixel = scene.poolRoot->GetChild(i)->gameObject();
        ASSERT_FALSE(pixel->activeSelf());
        ASSERT_NE(pixel->GetComponent<SpriteRenderer>(), nullptr);
    }
}

TEST(BuilderPool, ABuildAskedForWhileThePoolFillsWaitsForIt) {
    PictureTestScene scene;
    // Two frames leave 201 pixels in the pool, fewer than the 225 that a 15 by 15 picture needs. A
    // build that judged the pool now would be refused instead of waiting.
    scene.run.Step(2);
    int refusedCount = 0;
    scene.builder->BuildRefused().AddListener([&] { ++refusedCount; });
    scene.Build(scene.AddPicture(FullPicture(15, 15)));
    scene.run.Step(30);
    EXPECT_EQ(scene.poolRoot->childCount(), 4096 - 225)
        << "the picture took its pixels once the pool was full";
    EXPECT_EQ(refusedCount, 0);
}

TEST(BuilderPool, ABuildNeedingMorePixelsThanAFullPoolHasLeftIsRefused) {
    PictureTestScene scene;
    // The pool is full after 22 steps, so from here a shortage is final and waiting could not cure
    // it.
    scene.run.Step(25);
    int refusedCount = 0;
    scene.builder->BuildRefused().AddListener([&] { ++refusedCount; });
    // 64 * 64 = 4096 takes the whole pool, and the picture is not cleared, so the second build
    // finds 0 pixels left.
    const RoutineHandle first = scene.Build(scene.AddPicture(FullPicture(64, 64)));
    ASSERT_TRUE(scene.run.StepUntil([&] { return !first.isRunning(); }, 400));
    scene.Build(scene.AddPicture(FullPicture(10, 10)));
    EXPECT_EQ(scene.run.log().Messages().back(),
              "CreatePicture: cannot build picture 1 of database 'Gallery': it "
              "needs 100 pixels, the pool holds 0");
    EXPECT_EQ(refusedCount, 1);
}

TEST_F(Builder, PlacesCellsAroundTheOriginWithTheirColoursAndSizesTheCamera) {
    // The first two arguments are columns and rows, the third the palette index of every cell.
    // Emptying cell (3, 4) leaves 150 - 1 = 149 pixels, and the last cell turns blue so that it
    // can be told from the green rest.
    game::Palette picture = FullPicture(15, 10, 2);
    picture.twoGrid[3].gridElements[4] = 0;
    picture.twoGrid[14].gridElements[9] = 3;
    scene.Build(scene.AddPicture(picture));
    scene.run.Step();

    const auto& placed = scene.builder->PlacedObjects();
    ASSERT_EQ(placed.size(), 149u) << "an empty cell takes no pixel";
    EXPECT_EQ(scene.poolRoot->childCount(), 4096 - 149);
    // A cell's position is its index minus half the size, rounded down: 15 / 2 = 7 and 10 / 2 = 5.
    // Cell (0, 0) lands at (-7, -5) and cell (14, 9) at (7, 4).
    EXPECT_EQ(placed.front()->position(), Vector3(-7, -5, 0));
    EXPECT_EQ(placed.back()->position(), Vector3(7, 4, 0));
    EXPECT_EQ(ColorOf(placed.front().get()).r, 0) << "cell (0, 0) is green and in the corner, so hidden";
    // Hiding sets alpha to 0 and leaves the colour itself in place, so the cell's colour can still
    // be read from a hidden pixel.
    EXPECT_EQ(ColorOf(placed.back().get()), Color(0, 0, 1, 0)) << "blue, hidden";
    EXPECT_EQ(ColorOf(scene.PixelAtCell(picture, 7, 5)), Color(0, 1, 0));
    // The longer side, 15, plus a margin of 5.
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 20);
    for (const Ref<Transform>& pixel : placed) {
        EXPECT_FALSE(pixel->gameObject()->activeSelf()) << "pixels are switched on in the activation passes";
    }
}

TEST_F(Builder, HidesOnlyThePixelsFartherFromTheCentreThanHalfTheSize) {
    const game::Palette picture = FullPicture(15, 15);
    const int index = scene.AddPicture(picture);
    struct Case {
        int x, y;
        float alpha;
    };
    // Cells (14, 11) and (14, 7) sit at (7, 4) and (7, 0): distances 8.06 and exactly 7.
    const Case cases[] = {{14, 11, 0}, {14, 7, 1}, {0, 0, 0}, {7, 14, 1}, {7, 7, 1}, {2, 2, 0}, {3, 2, 1}};

    RoutineHandle build = scene.Build(index);
    scene.run.Step();
    for (const Case& c : cases) {
        EXPECT_EQ(ColorOf(scene.PixelAtCell(picture, c.x, c.y)).a, c.alpha) << c.x << ", " << c.y;
    }

    RunToEnd(build);
    // The same picture is built again as a finished view, which hides nothing. The first build has
    // to be over and its pixels returned before this one starts.
    scene.builder->ClearPicture();
    scene.Build(index, true);
    scene.run.Step();
    for (const Case& c : cases) {
        EXPECT_EQ(ColorOf(scene.PixelAtCell(picture, c.x, c.y)).a, 1)
            << "finished view " << c.x << ", " << c.y;
    }
}

TEST_F(Builder, ScatterKeepsEveryPieceInsideBothCylindersSoTheLeftEdgeOfAnEvenPictureStaysFlat) {
    // With no clusters each root child is a single pixel, so its position can be checked against
    // its own cell.
    scene.builder->clusterChance = 0;
    const game::Palette picture = FullPicture(16, 16);
    RoutineHandle build = scene.Build(scene.AddPicture(picture));
    RunToEnd(build);

    int movedInDepth = 0;
    for (Transform* piece : scene.RootChildren()) {
        const Vector3 p = piece->position();
        // The half size is r = 8, and 64 is its square. A pixel at x = 7 may move up to sqrt(64 -
        // 49) = 3.87 in depth, one at x = -8 not at all; the same limit holds for y.
        EXPECT_LE(std::abs(p.z), std::sqrt(64 - p.x * p.x)) << p.x << ", " << p.y;
        EXPECT_LE(std::abs(p.z), std::sqrt(64 - p.y * p.y)) << p.x << ", " << p.y;
        movedInDepth += p.z != 0 ? 1 : 0;
    }
    // Of the 256 pixels, the 31 with x or y at -8 cannot move, which leaves at most 225. Asking
    // for more than 200 allows a few to draw a depth of exactly 0.
    EXPECT_GT(movedInDepth, 200);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(scene.PixelAtCell(picture, 0, y)->position().z, 0) << "column 0 sits at x = -8 = -r";
        EXPECT_EQ(scene.PixelAtCell(picture, 15, y)->position().x, 7);
    }
}

// The pool bounds the filled cells, not the grid: a wide sparse picture, and one as large as a side allows
// with as many filled cells as the pool holds, are built cell for cell about the centre of the grid,
// hidden outside the circle of half the longer side and scattered inside its cylinders.
TEST_F(Builder, AWideSparsePictureIsBuiltCellForCell) {
    struct Case {
        int width;
        int height;
        int step;
        std::size_t filled;
    };
    // Filling one cell in every step gives 80 * 60 / 48 = 100 and 256 * 256 / 16 = 4096 filled
    // cells, the second being the whole pool.
    const Case cases[] = {{80, 60, 48, 100}, {256, 256, 16, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        game::Palette picture = FullPicture(c.width, c.height, 0);
        // Cells are numbered up each column in turn, so column is cell / height and row is cell %
        // height. In the 80 by 60 picture cell 96 is column 1, row 36.
        for (int cell = 0; cell < c.width * c.height; cell += c.step) {
            picture.twoGrid[static_cast<std::size_t>(cell / c.height)]
                .gridElements[static_cast<std::size_t>(cell % c.height)] = 1;
        }
        RoutineHandle build = scene.Build(scene.AddPicture(picture), false, 60, 5);
        // Positions are read after one frame, before the scatter, while x and y are whole numbers
        // and depth is still 0. That makes the conversion back to cells exact and magnitude the
        // distance within the picture plane.
        scene.run.Step();
        const auto& placed = scene.builder->PlacedObjects();
        ASSERT_EQ(placed.size(), c.filled);
        EXPECT_EQ(scene.poolRoot->childCount(), 4096 - static_cast<int>(c.filled));
        const float half = static_cast<float>(std::max(c.width, c.height) / 2);
        std::set<std::pair<int, int>> cells;
        for (const Ref<Transform>& pixel : placed) {
            const Vector3 p = pixel->position();
            // Undoes the centring: in the 80 wide picture x = -40 is column 0 and x = 39 is column
            // 79.
            const int x = static_cast<int>(p.x) + c.width / 2;
            const int y = static_cast<int>(p.y) + c.height / 2;
            ASSERT_TRUE(x >= 0 && x < c.width && y >= 0 && y < c.height) << p.x << ", " << p.y;
            EXPECT_EQ(picture.twoGrid[static_cast<std::size_t>(x)].gridElements[static_cast<std::size_t>(y)],
                      1);
            // A set drops duplicates, so two pixels in one cell would make its size fall short of
            // the filled count.
            cells.insert({x, y});
            EXPECT_EQ(ColorOf(pixel.get()).a, p.magnitude() > half ? 0 : 1) << x << ", " << y;
        }
        EXPECT_EQ(cells.size(), c.filled) << "one pixel a cell";
        EXPECT_FLOAT_EQ(scene.camera->orthographicSize, static_cast<float>(std::max(c.width, c.height) + 5));

        RunToEnd(build);
        for (Transform* piece : scene.RootChildren()) {
            const Vector3 p = piece->position();
            // The max keeps rounding from giving sqrt a negative argument, which would yield NaN
            // and fail the comparison. The 1e-3 takes up the rounding of the positions.
            EXPECT_LE(std::abs(p.z), std::sqrt(std::max(0.0f, half * half - p.x * p.x)) + 1e-3f);
            EXPECT_LE(std::abs(p.z), std::sqrt(std::max(0.0f, half * half - p.y * p.y)) + 1e-3f);
        }
        scene.builder->ClearPicture();
        scene.run.Step();
        // The next case needs all 4096 pixels, so a pixel lost here would also get that build
        // refused.
        EXPECT_EQ(scene.poolRoot->childCount(), 4096);
    }
}

TEST_F(Builder, ActivationSwitchesOnEveryTwentiethObjectPerPassAndEndsOneFrameAfterTheLast) {
    scene.builder->clusterChance = 0;
    const int start = Time::frameCount();
    RoutineHandle build = scene.Build(scene.AddPicture(FullPicture(9, 5)));
    // Without clusters PictureBuilt comes in the fourth frame, and the first activation pass runs
    // in that same frame, so pass 0 is checked before any further step.
    scene.run.Step(4);
    ASSERT_EQ(builtFrame, start + 4);
    const auto& placed = scene.builder->PlacedObjects();
    ASSERT_EQ(placed.size(), 45u);
    for (int pass = 0; pass < 20; ++pass) {
        for (int i = 0; i < 45; ++i) {
            // Pass n switches on the objects whose index leaves remainder n when divided by 20:
            // pass 0 takes 0, 20 and 40, pass 4 takes 4, 24 and 44. With 45 objects the passes
            // after 19 have nothing left, and the build ends on the step after the last one.
            ASSERT_EQ(placed[i]->gameObject()->activeSelf(), i % 20 <= pass)
                << "pass " << pass << ", object " << i;
        }
        EXPECT_TRUE(build.isRunning());
        scene.run.Step();
    }
    EXPECT_TRUE(build.isFinished());
}

// Frames counted from the one in which the build starts. Grouping waits a frame after every eighth candidate
// that grew a cluster, and once before wrapping; then the build waits once after grouping and once after
// the scatter.
TEST_F(Builder, PictureBuiltIsRaisedOnceInTheFrameThatTheClusteringDetermines) {
    struct Case {
        const char* name;
        int pairs;
        int lonePixels;
        int expectedFrame;
    };
    // The base is 4 frames, and every full eight clusters add one: 7 / 8 = 0 gives 4, 8 / 8 = 1
    // gives 5, 16 / 8 = 2 gives 6. Lone pixels grow no cluster, so they add nothing to the count,
    // even directly after the seventh.
    const Case cases[] = {{"no cluster", 0, 12, 4},
                          {"seven clusters", 7, 0, 4},
                          {"seven clusters, then a lone pixel at index 7", 7, 1, 4},
                          {"eight clusters", 8, 0, 5},
                          {"sixteen clusters", 16, 3, 6}};
    // A step of 0 together with the 100 passed to each build makes the grouping predictable: every
    // pair is joined, so Groups must equal the number of pairs.
    scene.builder->clusterChanceStep = 0;
    for (const Case& c : cases) {
        builtCount = 0;
        const int start = Time::frameCount();
        RoutineHandle build = scene.Build(scene.AddPicture(PairsColumn(c.pairs, c.lonePixels)), false, 100);
        RunToEnd(build);
        EXPECT_EQ(builtCount, 1) << c.name;
        EXPECT_EQ(builtFrame - start, c.expectedFrame) << c.name;
        EXPECT_EQ(scene.Groups().size(), static_cast<std::size_t>(c.pairs)) << c.name;
        scene.builder->ClearPicture();
        scene.run.Step();
    }
}

TEST_F(Builder, AFinishedViewIsFlatUngroupedFullyColouredAndRaisesNothing) {
    // The first string is the top row and a dot is an empty cell, so cell (0, 2) holds 4 and cell
    // (0, 0) holds 3.
    const game::Palette picture = PictureFromRows({"4123", "1111", "3.21"});
    const int start = Time::frameCount();
    RoutineHandle build = scene.Build(scene.AddPicture(picture), true);
    // A finished view ends in frame 21, against 24 for an ordinary build without clusters. The
    // three waits around grouping and scatter fall away, and the twenty passes start at once.
    scene.run.Step(20);
    EXPECT_TRUE(build.isRunning());
    scene.run.Step();
    EXPECT_TRUE(build.isFinished()) << "ended in frame " << Time::frameCount() - start;

    EXPECT_EQ(builtCount, 0);
    EXPECT_TRUE(scene.Groups().empty());
    EXPECT_EQ(ColorOf(scene.PixelAtCell(picture, 0, 2)), TestPalette()[4]);
    EXPECT_EQ(ColorOf(scene.PixelAtCell(picture, 0, 0)), TestPalette()[3]) << "a corner, not hidden";
    // Even with the root rolled, the facing pass must leave these pixels alone. A roll about z
    // does not change depth, so z must still be 0.
    scene.pictureRoot->SetEulerAngles({0, 0, 30});
    scene.builder->UpdatePixelFacing();
    for (const Ref<Transform>& pixel : scene.builder->PlacedObjects()) {
        EXPECT_EQ(pixel->position().z, 0);
        EXPECT_TRUE(pixel->gameObject()->activeSelf());
        EXPECT_EQ(pixel->localRotation(), Quaternion::identity()) << "nothing to face the camera";
    }
    EXPECT_EQ(scene.analytics.events().front(), (RecordedEvent{"StartPuzzleNum0", std::nullopt}));
}

TEST_F(Builder, FirstTryIsSentByTheFirstBuildOnlyUnderTheBareKey) {
    GameObject* save = GameObject::Create("Save");
    // The object is inactive while the component is added, so keyPrefix is set before the save
    // manager is activated.
    save->SetActive(false);
    save->AddComponent<game::SaveManager>()->keyPrefix = "pc_";
    save->SetActive(true);
    scene.AddPicture(FullPicture(2, 2));
    scene.AddPicture(FullPicture(3, 3));

    // The first build is a finished view and still counts as the first try. Later builds, finished
    // or not, send just their start event, because the stored flag is already set.
    RunToEnd(scene.Build(0, true));
    scene.builder->ClearPicture();
    RunToEnd(scene.Build(1));
    scene.builder->ClearPicture();
    RunToEnd(scene.Build(1, true));

    EXPECT_EQ(scene.analytics.events(), (std::vector<RecordedEvent>{{"StartPuzzleNum0", std::nullopt},
                                                                    {"FirstTry", std::nullopt},
                                                                    {"StartPuzzleNum1", std::nullopt},
                                                                    {"StartPuzzleNum1", std::nullopt}}));
    EXPECT_EQ(KeyValueStore::GetInt("FirstTry", 0), 1);
    // The flag ignores the save manager's prefix, so changing the prefix does not make FirstTry be
    // sent again.
    EXPECT_FALSE(KeyValueStore::HasKey("pc_FirstTry"));
}

TEST_F(Builder, FacingKeepsOnlyTheRollOfTheRootAndResetLaysEverythingFlat) {
    // Called once before anything is placed: a reset with no objects must do no harm to the build
    // that follows.
    scene.builder->ResetPixelRotations({});
    RunToEnd(scene.Build(scene.AddPicture(FullPicture(12, 12))));
    // Without a cluster the inner loop below would have no children to check.
    ASSERT_FALSE(scene.Groups().empty());

    scene.pictureRoot->SetEulerAngles({20, 30, 40});
    scene.builder->UpdatePixelFacing();
    for (Transform* piece : scene.RootChildren()) {
        EXPECT_EQ(piece->rotation(), Quaternion::Euler(0, 0, 40));
        for (int i = 0; i < piece->childCount(); ++i) {
            EXPECT_EQ(piece->GetChild(i)->rotation(), Quaternion::Euler(0, 0, 40))
                << "turns with its cluster";
        }
    }

    // The vector passed in has no effect on the result: each local rotation ends as the identity,
    // for pixels and clusters alike.
    scene.builder->ResetPixelRotations({1, 2, 3});
    for (const Ref<Transform>& placed : scene.builder->PlacedObjects()) {
        EXPECT_EQ(placed->localRotation(), Quaternion::identity());
    }
}

// The facing pass works one local rotation out for all the root's children while they are exactly the
// facing objects; once the root's children change it goes by the objects themselves. Either way every lone
// pixel and cluster ends with the root's roll only, and nothing else under the root is turned.
TEST_F(Builder, FacingGivesEveryFacingObjectTheRootsRollAfterEveryTurnWhereverItIs) {
    RunToEnd(scene.Build(scene.AddPicture(FullPicture(12, 12))));
    // Taken before the hierarchy changes, so the list still includes the piece that is later moved
    // out from directly under the root.
    const std::vector<Transform*> facing = scene.RootChildren();
    ASSERT_GT(facing.size(), 2u);
    const auto expectFacing = [&](const std::vector<Transform*>& pieces, float roll) {
        for (Transform* piece : pieces) {
            EXPECT_EQ(piece->rotation(), Quaternion::Euler(0, 0, roll)) << piece->gameObject()->name;
        }
    };
    for (const Vector3 angles : {Vector3{20, 30, 40}, Vector3{300, 10, 200}, Vector3{85, 170, 5}}) {
        scene.pictureRoot->SetEulerAngles(angles);
        scene.builder->UpdatePixelFacing();
        // The roll is read back from the root and not taken from the angles above, since one
        // rotation can be written as more than one triple of Euler angles.
        expectFacing(facing, scene.pictureRoot->eulerAngles().z);
    }

    Transform* moved = facing.front();
    Transform* holder = GameObject::Create("Holder")->transform();
    holder->SetParent(scene.pictureRoot);
    holder->SetLocalRotation(Quaternion::Euler(0, 50, 0));
    // The root loses one child and gains the holder, so its child count is unchanged and cannot
    // reveal the move. The moved piece now has the holder's extra turn of 50 degrees above it, so
    // the rotation shared by the other pieces would be wrong for it.
    moved->SetParent(holder);
    scene.pictureRoot->SetEulerAngles({10, 250, 70});
    scene.builder->UpdatePixelFacing();
    expectFacing(facing, scene.pictureRoot->eulerAngles().z);
    EXPECT_EQ(holder->localRotation(), Quaternion::Euler(0, 50, 0)) << "not a facing object";
}

TEST_F(Builder, ABuildWhosePreconditionsFailLogsWhyRaisesBuildRefusedAndTouchesNothing) {
    // One faulty picture for each precondition. Six pictures are stored in all, so -1 and 6 lie
    // just outside the valid indices 0 to 5.
    game::Palette ragged = FullPicture(3, 4);
    ragged.twoGrid[2].gridElements.pop_back();
    game::Palette badIndex = FullPicture(3, 4);
    badIndex.twoGrid[1].gridElements[2] = 9;
    const int valid = scene.AddPicture(FullPicture(4, 4));
    const int empty = scene.AddPicture(game::Palette{});
    const int raggedIndex = scene.AddPicture(ragged);
    const int badIndexIndex = scene.AddPicture(badIndex);
    // 65 * 64 = 4160 filled cells exceed the limit of 4096 by one column of 64.
    const int tooLarge = scene.AddPicture(FullPicture(65, 64));
    const int blank = scene.AddPicture(FullPicture(3, 3, 0));

    struct Case {
        int index;
        std::string fault;
    };
    const Case cases[] = {
        {-1, "no such picture, the database holds 6"},
        {6, "no such picture, the database holds 6"},
        {empty, "the picture has no columns"},
        {raggedIndex, "the picture has columns of unequal length: column 2 has 3 cells, column 0 has 4"},
        {badIndexIndex, "the picture has cell index 9 at column 1, row 2, outside its palette of 5 entries"},
        {tooLarge, "the picture has 4160 filled cells, more than 4096"},
        {blank, "the picture has only empty cells"},
    };
    for (const Case& c : cases) {
        scene.run.log().Clear();
        refusedCount = 0;
        RoutineHandle build = scene.Build(c.index);
        // The refusal is raised inside the call, before any frame passes. The count is checked
        // again 30 frames later to show that it is not raised twice.
        EXPECT_EQ(refusedCount, 1) << c.fault;
        scene.run.Step(30);
        EXPECT_FALSE(build.isRunning());
        EXPECT_EQ(scene.run.log().Messages(),
                  (std::vector<std::string>{"CreatePicture: cannot build picture " + std::to_string(c.index) +
                                            " of database 'Gallery': " + c.fault}));
        EXPECT_EQ(refusedCount, 1) << c.fault;
        // A refused build must leave no start event, no object under the picture root and no pixel
        // missing from the pool.
        EXPECT_TRUE(scene.analytics.events().empty());
        EXPECT_EQ(scene.pictureRoot->childCount(), 0);
        EXPECT_EQ(scene.poolRoot->childCount(), 4096);
    }

    refusedCount = 0;
    RoutineHandle first = scene.Build(valid);
    // Cleared because the refusal listener expects its own message to be the single line in the
    // log.
    scene.run.log().Clear();
    RoutineHandle second = scene.Build(valid);
    EXPECT_FALSE(second.isRunning());
    EXPECT_TRUE(scene.run.log().Contains(
        "CreatePicture: cannot build picture 0 of database 'Gallery': another build is still running"));
    EXPECT_EQ(refusedCount, 1);
    RunToEnd(first);
    // Placed objects hold the clusters as well as the pixels, hence 16 plus the number of groups.
    // The refused second build has neither added to them nor stopped the first.
    EXPECT_EQ(scene.builder->PlacedObjects().size(), 16u + scene.Groups().size());
    EXPECT_EQ(scene.analytics.events().size(), 2u) << "StartPuzzleNum0 and FirstTry, once";
    EXPECT_EQ(refusedCount, 1) << "a build that goes ahead raises nothing";
    EXPECT_EQ(builtCount, 1);
}

TEST_F(Builder, AStoppedBuildCountsAsRunningUntilItsGroupingHasEnded) {
    // Sixteen clusters keep the grouping at work for several frames, long enough to stop the build
    // while it is still going on.
    scene.builder->clusterChanceStep = 0;
    const int pairs = scene.AddPicture(PairsColumn(16, 0));
    const int small = scene.AddPicture(FullPicture(2, 2));

    RoutineHandle waiting = scene.Build(small);
    // Stopped before its first frame has passed, this build has no grouping under way, so one step
    // is enough to free the builder.
    waiting.Stop();
    scene.run.Step();
    RoutineHandle afterStop = scene.Build(pairs, false, 100);
    EXPECT_TRUE(afterStop.isRunning())
        << "a build stopped in its first frame is over at the end of that frame";

    scene.run.Step();
    // Stopping the build does not stop its grouping, which is a routine of its own. Until that
    // ends the builder still counts as busy, since a new build would work on the same objects.
    afterStop.Stop();
    scene.run.Step();
    scene.run.log().Clear();
    EXPECT_FALSE(scene.Build(small).isRunning()) << "its grouping routine is still at work";
    EXPECT_EQ(
        scene.run.log().Count(
            "CreatePicture: cannot build picture 1 of database 'Gallery': another build is still running"),
        1);
    // The grouping runs to its end although its build was stopped, and still wraps all sixteen
    // pairs.
    ASSERT_TRUE(scene.run.StepUntil([&] { return !scene.Groups().empty(); }, 10));
    EXPECT_EQ(scene.Groups().size(), 16u);

    scene.builder->ClearPicture();
    RoutineHandle onOtherRunner = scene.Build(small);
    EXPECT_TRUE(onOtherRunner.isRunning());
    // Deactivating the runner ends the routines on it, and the build does not resume when the
    // runner is active again. The builder must notice this, or it would refuse every later build.
    scene.runner->gameObject()->SetActive(false);
    scene.run.Step();
    EXPECT_FALSE(onOtherRunner.isRunning());
    scene.runner->gameObject()->SetActive(true);
    EXPECT_TRUE(scene.Build(small).isRunning()) << "deactivating the runner ended the build";
}
