#include "game/gallery/GalleryGrid.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gallery/Cell.h"
#include "game/picture/DataBaseGetter.h"
#include "tests/support/GalleryCells.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using engine::Rect;

namespace {

std::string SizeName(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The laid-out rectangles of the gallery's cells, by picture index.
std::vector<Rect> CellRects() {
    std::vector<Rect> rects;
    for (int index = 0; const game::Cell* cell = testing_support::CellAt(index); ++index) {
        rects.push_back(cell->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect());
    }
    return rects;
}

game::GalleryGrid& Grid() {
    return *engine::FindFirstObjectByType<game::GalleryGrid>();
}

} // namespace

// The shipped gallery (its longest sections have sixteen pictures) on phones, a tablet and desktop windows:
// the wider the screen, the more columns, three on a phone held upright. In any
// number of columns every cell lies inside the viewport, cell k still shows picture k, and the cells follow
// each other in reading order, left to right and line by line, without overlapping.
TEST(GalleryGrid, WiderScreensShowMoreColumnsOfThePicturesInTheSameOrder) {
    testing_support::MainSceneRun game;
    struct Case {
        int width;
        int height;
        int columns;
    };
    const Case cases[] = {{540, 960, 3},   {1080, 2340, 3}, {720, 1600, 3},  {768, 1024, 4},  {1000, 1000, 5},
                          {1440, 1080, 7}, {1280, 720, 9},  {1920, 1080, 9}, {2560, 1080, 13}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        game.run.Step();
        SCOPED_TRACE(SizeName(c.width, c.height));
        EXPECT_EQ(Grid().columns(), c.columns);
        const Rect viewport = Grid().viewport->CanvasRect();
        const std::vector<Rect> cells = CellRects();
        ASSERT_EQ(cells.size(), game::DataBaseGetter::Instance().galleryDatabase->pictures.size());
        std::set<float> columns;
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const Rect& cell = cells[index];
            EXPECT_EQ(testing_support::CellAt(static_cast<int>(index))->index(), static_cast<int>(index));
            EXPECT_GE(cell.x, viewport.x) << "cell " << index;
            EXPECT_LE(cell.xMax(), viewport.xMax()) << "cell " << index;
            columns.insert(cell.x);
            if (index > 0) {
                const Rect& previous = cells[index - 1];
                const bool sameLine = cell.y == previous.y && cell.x >= previous.xMax();
                EXPECT_TRUE(sameLine || cell.yMax() <= previous.y) << "cell " << index;
            }
        }
        EXPECT_EQ(static_cast<int>(columns.size()), c.columns);
    }
}

// A window resized while the game runs lays the gallery out again and keeps as much of it scrolled; back
// at its first size every cell is where it was.
TEST(GalleryGrid, AResizedWindowLaysTheGalleryOutAgainAtTheSameShareScrolled) {
    testing_support::MainSceneRun game;
    engine::Screen::SetSize(540, 960);
    game.run.Step();
    const std::vector<Rect> portrait = CellRects();
    const float portraitHeight = Grid().content->CanvasRect().height;
    engine::ScrollRect& scroll = *Grid().scroll;
    scroll.SetNormalizedPosition(0.4f);
    game.run.Step();

    engine::Screen::SetSize(1920, 1080);
    game.run.Step();
    EXPECT_EQ(Grid().columns(), 9);
    EXPECT_NEAR(scroll.normalizedPosition(), 0.4f, 0.001f);
    EXPECT_LT(Grid().content->CanvasRect().height, 0.5f * portraitHeight) << "nine cells a line, not three";

    engine::Screen::SetSize(540, 960);
    game.run.Step();
    EXPECT_NEAR(scroll.normalizedPosition(), 0.4f, 0.001f);
    scroll.SetNormalizedPosition(1);
    const std::vector<Rect> again = CellRects();
    ASSERT_EQ(again.size(), portrait.size());
    for (std::size_t index = 0; index < portrait.size(); ++index) {
        EXPECT_EQ(again[index].x, portrait[index].x) << "cell " << index;
        EXPECT_EQ(again[index].y, portrait[index].y) << "cell " << index;
    }
}
