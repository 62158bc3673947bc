// The faults random play found (tests/reliability/Monkey.h), each played again the short way a player
// could meet it.
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/Cell.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "game/ui/GameScreen.h"
#include "tests/support/GalleryCells.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::ExpectNoErrors;
using testing_support::MainSceneRun;
using testing_support::Shown;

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

int PixelsOfGalleryPicture(int index) {
    return PixelsOf(
        game::DataBaseGetter::Instance().galleryDatabase->pictures[static_cast<std::size_t>(index)]);
}

} // namespace

// The gallery and the puzzle-set screen tear the left level's picture down once their fade-in ends; a
// picture opened before that must not be built on top of it.
TEST(QuickTaps, APictureOpenedWhileTheGalleryOrThePuzzleSetFadesInIsBuiltAlone) {
    for (const game::PictureSource from : {game::PictureSource::Gallery, game::PictureSource::Puzzle}) {
        const bool gallery = from == game::PictureSource::Gallery;
        SCOPED_TRACE(gallery ? "gallery" : "puzzle set");
        MainSceneRun game({}, 2, game::PictureChoice{from, 5});
        game::PuzzleController& set = *game::PuzzleScreen::Instance().puzzleSets.front();
        if (!gallery) {
            // The level started at once, so the set is put on view as its preview in the gallery does.
            set.gameObject()->SetActive(true);
        }
        ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
        ASSERT_TRUE(
            game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));

        testing_support::Tap(game.run, *game::GameScreen::Instance().homeButton->gameObject());
        game::CanvasGroupAnimation& screen = gallery ? *Ui().galleryPanel : *Ui().puzzlePanel;
        ASSERT_TRUE(game.run.StepUntil([&] { return screen.Group().alpha > 0.3f; }, 600));
        ASSERT_LT(screen.Group().alpha, 1) << "the screen is still fading in";
        int expected = 0;
        if (gallery) {
            testing_support::ScrollToTheSections();
            game::Cell* cell = testing_support::CellOnScreen(game::CellState::Open, 5);
            ASSERT_NE(cell, nullptr);
            expected = PixelsOfGalleryPicture(cell->index());
            game.Tap(*cell->gameObject());
        } else {
            const game::PuzzleController::Part& part = set.parts.front();
            ASSERT_NE(part.indexElement, 5);
            expected = PixelsOf(game::DataBaseGetter::Instance()
                                    .puzzleDatabase->pictures[static_cast<std::size_t>(part.indexElement)]);
            game.Tap(*part.button->gameObject());
        }

        ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
        ASSERT_TRUE(
            game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
        EXPECT_EQ(PlacedPixels(), expected) << "the left level's pixels are back in the pool";
    }
}

// The largest pictures take seconds to build. One left before it is built is torn down once the gallery is
// back, and its build with it: it turns nothing in the gallery, and the next picture opened builds at once.
TEST(QuickTaps, APictureLeftWhileItBuildsIsTornDownWithItsBuild) {
    constexpr int Largest = 39;
    MainSceneRun game({}, 3, game::PictureChoice{game::PictureSource::Gallery, Largest});
    ASSERT_EQ(PixelsOfGalleryPicture(Largest), game::PictureDataBase::MaxPixels);
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    testing_support::Tap(game.run, *game::GameScreen::Instance().homeButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    ASSERT_EQ(PlacedPixels(), 0) << "the gallery tore the picture down";
    ASSERT_FALSE(game::PictureRotate::Instance().RotationEnabled()) << "before its build had ended";

    game.run.Step(600);
    EXPECT_FALSE(game::PictureRotate::Instance().RotationEnabled()) << "nothing turns in the gallery";
    EXPECT_EQ(PlacedPixels(), 0);
    testing_support::ScrollToTheSections();
    game::Cell* cell = testing_support::CellOnScreen(game::CellState::Open, Largest);
    ASSERT_NE(cell, nullptr);
    testing_support::Tap(game.run, *cell->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    EXPECT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600))
        << "the picture comes";
    EXPECT_EQ(PlacedPixels(), PixelsOfGalleryPicture(cell->index()));
    ExpectNoErrors(game);
}

// A picture left while it builds may finish building while the gallery comes back, and a player who opens
// the next picture at once must still have to turn it: the left picture's rotation start, due a moment
// after its build, must not switch on the next picture before it has been scattered and turned away.
TEST(QuickTaps, APictureOpenedJustAsTheLeftOneFinishedBuildingWaitsForThePlayer) {
    constexpr int Large = 38;
    MainSceneRun game({}, 3, game::PictureChoice{game::PictureSource::Gallery, Large});
    ASSERT_GE(PixelsOfGalleryPicture(Large), 2000);
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    testing_support::Tap(game.run, *game::GameScreen::Instance().homeButton->gameObject());
    bool leftPictureBuilt = false;
    game::CreatePicture::Instance().PictureBuilt().AddListener(game::CreatePicture::Instance(),
                                                               [&] { leftPictureBuilt = true; });
    ASSERT_TRUE(game.run.StepUntil([&] { return leftPictureBuilt; }, 600));
    ASSERT_TRUE(Ui().galleryPanel->Group().interactable) << "the gallery takes taps";

    testing_support::ScrollToTheSections();
    game::Cell* cell = testing_support::CellOnScreen(game::CellState::Open, Large);
    ASSERT_NE(cell, nullptr);
    testing_support::Tap(game.run, *cell->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    game.run.Step(60);
    EXPECT_TRUE(Shown(Ui().gamePanel)) << "the picture waits to be turned";
    EXPECT_EQ(game::SaveKeys::TotalFinished.Get(), 0) << "nothing was solved";
    EXPECT_GT(game::PictureRotate::Instance().AngleToNearestTarget(), 1);
    EXPECT_EQ(PlacedPixels(), PixelsOfGalleryPicture(cell->index()));
    ExpectNoErrors(game);
}

const engine::GameObject* PreviewOf(const engine::Transform& parent, int set) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const engine::GameObject& child = *parent.GetChild(i)->gameObject();
        if (const auto* preview = child.GetComponent<game::PuzzlePreview>();
            preview && preview->puzzleIndex == set) {
            return &child;
        }
        if (const engine::GameObject* found = PreviewOf(*child.transform(), set)) {
            return found;
        }
    }
    return nullptr;
}

// A puzzle set left with its back button, and a set opened again from the gallery as it comes back: the
// gallery takes input as its fade-in starts, so the tap may come while it is still transparent, and its
// teardown of the left set waits for the end of its fade-in. The set tapped must open, alone.
TEST(QuickTaps, ASetOpenedAsTheGalleryComesBackFromAnotherIsShownAlone) {
    struct Case {
        const char* name;
        float galleryAlpha;
        int set;
    };
    const Case cases[] = {{"the same set before the gallery's fade-in has begun", 0, 0},
                          {"another set halfway through the gallery's fade-in", 0.5f, 1}};
    testing_support::TempFolder data;
    {
        MainSceneRun first(data.path());
        game::SaveKeys::StartPrivacyPolicy.Set(1);
    }
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MainSceneRun game(data.path());
        ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
        const engine::Transform& gallery = *Ui().galleryPanel->transform();
        game.Tap(*PreviewOf(gallery, 0));
        ASSERT_TRUE(game.StepUntilShown(Ui().puzzlePanel));

        testing_support::Tap(game.run, *game::PuzzleScreen::Instance().backButton->gameObject());
        game::CanvasGroupAnimation& galleryPanel = *Ui().galleryPanel;
        ASSERT_TRUE(game.run.StepUntil(
            [&] {
                return galleryPanel.Group().interactable && galleryPanel.Group().alpha >= test.galleryAlpha;
            },
            600));
        ASSERT_LT(galleryPanel.Group().alpha, test.galleryAlpha + 0.05f);
        game.Tap(*PreviewOf(gallery, test.set));

        EXPECT_TRUE(game.StepUntilShown(Ui().puzzlePanel)) << "the set opens";
        EXPECT_FALSE(galleryPanel.Group().interactable);
        const auto& sets = game::PuzzleScreen::Instance().puzzleSets;
        for (std::size_t set = 0; set < sets.size(); ++set) {
            EXPECT_EQ(sets[set]->gameObject()->activeSelf(), static_cast<int>(set) == test.set)
                << "set " << set;
        }
        ExpectNoErrors(game);
    }
}
