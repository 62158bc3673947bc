// The faults random play found (tests/reliability/Monkey.h), each played again the short way a player
// could meet it.
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GroupsController.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "game/ui/GameScreen.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::MainSceneRun;

namespace {

game::UIController& Ui() {
    return game::UIController::Instance();
}

int PixelsOf(const game::Palette& record) {
    int count = 0;
    for (const game::GridElement& column : record.twoGrid) {
        count += static_cast<int>(std::count_if(column.gridElements.begin(), column.gridElements.end(),
                                                [](std::uint8_t value) { return value != 0; }));
    }
    return count;
}

int PlacedPixels() {
    const auto& placed = game::CreatePicture::Instance().PlacedObjects();
    return static_cast<int>(std::count_if(placed.begin(), placed.end(), [](const auto& object) {
        return object && object->gameObject()->name != "Parent";
    }));
}

// An open picture other than the one given whose cell is on the screen.
game::Cell* OpenCellOnScreen(int besides) {
    for (int index = 0; game::Cell* cell = game::GroupsController::Instance().CellShowing(index); ++index) {
        const engine::Vector2 centre = engine::Canvas::ScreenCentreOf(*cell->gameObject());
        if (cell->state() == game::CellState::Open && index != besides && centre.y > 0 &&
            centre.y < static_cast<float>(engine::Screen::height())) {
            return cell;
        }
    }
    return nullptr;
}

int PixelsOfGalleryPicture(int index) {
    return PixelsOf(
        game::DataBaseGetter::Instance().galleryDatabase->pictures[static_cast<std::size_t>(index)]);
}

} // namespace

// The gallery tears the left level's picture down once its fade-in ends; a picture opened before that must
// not be built on top of it.
TEST(QuickTaps, APictureOpenedWhileTheGalleryFadesInIsBuiltAlone) {
    MainSceneRun game({}, 2, game::PictureChoice{game::PictureSource::Gallery, 5});
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));

    testing_support::Tap(game.run, *game::GameScreen::Instance().homeButton->gameObject());
    game::CanvasGroupAnimation& gallery = *Ui().galleryPanel;
    ASSERT_TRUE(game.run.StepUntil([&] { return gallery.Group().alpha > 0.3f; }, 600));
    ASSERT_LT(gallery.Group().alpha, 1) << "the gallery is still fading in";
    game::Cell* cell = OpenCellOnScreen(5);
    ASSERT_NE(cell, nullptr);
    game.Tap(*cell->gameObject());

    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    EXPECT_EQ(PlacedPixels(), PixelsOfGalleryPicture(cell->index()))
        << "the left level's pixels are back in the pool";
}

// A large picture takes seconds to build. A player who leaves it before it is built and opens another
// picture plays that one, whether the gallery is back by then or still fading in, and the left picture's
// build never turns anything in the gallery.
TEST(QuickTaps, APictureOpenedRightAfterLeavingALargeOneStillBuildingPlays) {
    constexpr int Large = 38;
    for (const bool galleryBack : {true, false}) {
        SCOPED_TRACE(galleryBack ? "once the gallery is back" : "while the gallery fades in");
        MainSceneRun game({}, 3, game::PictureChoice{game::PictureSource::Gallery, Large});
        ASSERT_GE(PixelsOfGalleryPicture(Large), 2000);
        ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
        testing_support::Tap(game.run, *game::GameScreen::Instance().homeButton->gameObject());
        game::CanvasGroupAnimation& gallery = *Ui().galleryPanel;
        if (galleryBack) {
            ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
            game.run.Step(600);
            EXPECT_FALSE(game::PictureRotate::Instance().RotationEnabled()) << "nothing turns in the gallery";
        } else {
            ASSERT_TRUE(game.run.StepUntil([&] { return gallery.Group().alpha > 0.3f; }, 600));
            ASSERT_LT(gallery.Group().alpha, 1);
        }
        game::Cell* cell = OpenCellOnScreen(Large);
        ASSERT_NE(cell, nullptr);
        game.Tap(*cell->gameObject());

        ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
        EXPECT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600))
            << "the picture comes";
        EXPECT_EQ(PlacedPixels(), PixelsOfGalleryPicture(cell->index()));
        for (const engine::LogLine& line : game.run.log().Lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
        }
    }
}
