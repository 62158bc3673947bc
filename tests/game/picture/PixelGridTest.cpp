/*
 * Tests PixelGrid, which records which pixel stands at which cell and can be asked in both
 * directions, by cell and by pixel. The fixture gives each test a root, a grid of 3 x 2 cells and
 * a helper that creates pixels under a chosen parent. The tests cover which pixels count as free,
 * how placing and moving keep both directions in agreement, and what happens outside the grid or
 * after a pixel is destroyed.
 */
#include "game/picture/PixelGrid.h"

#include "engine/objects/GameObject.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using game::PixelGrid;
using Cell = game::PixelGrid::Cell;

namespace {

struct PixelGridTest : ::testing::Test {
    testing_support::TestEngine run;
    Transform* root = GameObject::Create("Picture")->transform();
    // Columns 0 to 2 and rows 0 and 1 are valid.
    PixelGrid grid{3, 2};

    Transform* PixelUnder(Transform* parent, const char* name = "Pixel") {
        Transform* pixel = GameObject::Create(name)->transform();
        pixel->SetParent(parent);
        return pixel;
    }
};

} // namespace

TEST_F(PixelGridTest, FreePixelAtAnswersNoneOutsideTheGridAndForCellsThatHoldNoFreePixel) {
    Transform* free = PixelUnder(root);
    Transform* elsewhere = PixelUnder(GameObject::Create("Other")->transform());
    Transform* seed = PixelUnder(root);
    // A single child is enough for seed to count as no longer free.
    PixelUnder(seed, "Joined");
    grid.Place(0, 0, free);
    grid.Place(1, 0, elsewhere);
    grid.Place(2, 1, seed);

    EXPECT_EQ(grid.FreePixelAt({0, 0}, root), free);
    // One step past each of the four sides. FreePixelAt answers null here, where PixelAt and Place
    // throw, so neighbours of a border cell can be asked for without a range check.
    for (Cell cell : {Cell{-1, 0}, Cell{0, -1}, Cell{3, 0}, Cell{0, 2}}) {
        EXPECT_EQ(grid.FreePixelAt(cell, root), nullptr) << "outside: " << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(grid.FreePixelAt({0, 1}, root), nullptr) << "empty cell";
    EXPECT_EQ(grid.FreePixelAt({1, 0}, root), nullptr) << "another parent";
    EXPECT_EQ(grid.FreePixelAt({2, 1}, root), nullptr) << "has a child";
}

TEST_F(PixelGridTest, PlaceReplacesAndMovesRegistrationsKeepingBothDirectionsInStep) {
    Transform* first = PixelUnder(root);
    Transform* second = PixelUnder(root);
    EXPECT_EQ(grid.CellOf(first), PixelGrid::NoCell);

    grid.Place(1, 1, first);
    grid.Place(1, 1, first);
    EXPECT_EQ(grid.CellOf(first), (Cell{1, 1})) << "placing a pixel again at its own cell changes nothing";
    EXPECT_EQ(grid.PixelAt(1, 1), first);

    // The newcomer takes the cell, and the pixel it displaces must lose its entry too, or CellOf
    // would still name a cell it no longer holds.
    grid.Place(1, 1, second);
    EXPECT_EQ(grid.CellOf(first), PixelGrid::NoCell);
    EXPECT_EQ(grid.CellOf(second), (Cell{1, 1}));

    // A pixel has one cell at a time, so placing it elsewhere empties the old cell.
    grid.Place(2, 0, second);
    EXPECT_EQ(grid.PixelAt(1, 1), nullptr) << "a moved pixel leaves its old cell";
    EXPECT_EQ(grid.CellOf(second), (Cell{2, 0}));
}

TEST_F(PixelGridTest, IndexedAccessOutsideTheGridThrowsAndChangesNothing) {
    Transform* pixel = PixelUnder(root);
    grid.Place(0, 0, pixel);
    EXPECT_THROW(grid.PixelAt(3, 0), std::out_of_range);
    EXPECT_THROW(grid.PixelAt(0, -1), std::out_of_range);
    // The pixel is already registered at (0, 0). The range has to be checked before that entry is
    // cleared, or the failed call would lose it, as the two checks after these calls would show.
    EXPECT_THROW(grid.Place(-1, 0, pixel), std::out_of_range);
    EXPECT_THROW(grid.Place(0, 2, pixel), std::out_of_range);
    EXPECT_EQ(grid.CellOf(pixel), (Cell{0, 0}));
    EXPECT_EQ(grid.PixelAt(0, 0), pixel);
    EXPECT_THROW(PixelGrid(-1, 2), std::invalid_argument);
}

TEST_F(PixelGridTest, ADestroyedPixelReadsAsNone) {
    Transform* pixel = PixelUnder(root);
    grid.Place(0, 1, pixel);
    Destroy(pixel->gameObject());
    run.Step();
    // Nobody tells the grid about the destruction; both lookups must notice it themselves and
    // answer null instead of a dead pixel.
    EXPECT_EQ(grid.PixelAt(0, 1), nullptr);
    EXPECT_EQ(grid.FreePixelAt({0, 1}, root), nullptr);
}
