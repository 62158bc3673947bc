// A level the player leaves by home is over: nothing of it may be solved, counted or shown afterwards.
#include "engine/objects/GameObject.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/Cell.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WinScreen.h"
#include "tests/support/DragDriver.h"
#include "tests/support/GalleryCells.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

using testing_support::CellAt;
using testing_support::CellOnScreen;
using testing_support::ExpectNoErrors;
using testing_support::MainSceneRun;
using testing_support::Shown;

namespace {

// Asks for the instance at each call and keeps nothing, so no reference from a run that has ended
// is carried into the next.
game::UIController& Ui() {
    return game::UIController::Instance();
}

game::PictureRotate& Rotate() {
    return game::PictureRotate::Instance();
}

// A data folder past the consent, with gallery picture 0 finished.
void PastTheFirstStart(const std::filesystem::path& data) {
    MainSceneRun first(data);
    game::SaveKeys::StartPrivacyPolicy.Set(1);
    // Writes the completion key alone and leaves the counters untouched. The tests that start from
    // here therefore expect TotalFinished and LevelCompleted to count from 0.
    game::SaveKeys::PictureComplete.At(0).Set(1);
}

// Does not scroll, so the cell must already be on screen. It returns only when the picture can be
// turned; a caller that then taps home leaves a level truly in play.
void OpenAndWaitForTheTurn(MainSceneRun& game, const game::Cell& cell) {
    game.Tap(*cell.gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return Rotate().RotationEnabled(); }, 600))
        << "the picture never came";
}

// Returns as soon as the drag has reached the target and does not wait for the win screen. One
// test needs that gap to leave during the snap; the other waits for the win screen itself.
void SolveThePictureInPlay(MainSceneRun& game) {
    testing_support::DragDriver driver(game.run);
    ASSERT_TRUE(driver.DragTo(game.settings.targetAngles.front()));
}

void TapHome(MainSceneRun& game) {
    game.Tap(*game::GameScreen::Instance().homeButton->gameObject());
}

} // namespace

// Showing a finished picture turns the cloud to its front view; a level left before it must not take that
// for its own solve.
TEST(LeftLevel, APictureLeftByHomeIsNotSolvedByAFinishedPictureShownAfterIt) {
    testing_support::TempFolder data;
    PastTheFirstStart(data.path());
    MainSceneRun game(data.path(), 2);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    testing_support::ScrollToTheSections();
    // Cells are picked from those on screen, hence the scroll before it. Both are chosen before
    // anything is played, so the checks at the end look at the same two cells.
    game::Cell* left = CellOnScreen(game::CellState::Open);
    game::Cell* finished = CellOnScreen(game::CellState::Completed);
    ASSERT_TRUE(left && finished);

    OpenAndWaitForTheTurn(game, *left);
    TapHome(game);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    // Leaving has to switch the turning off. Otherwise the finished picture shown next could still
    // move a level that counts as being in play.
    EXPECT_FALSE(Rotate().RotationEnabled());
    game.Tap(*finished->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel));
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    EXPECT_EQ(left->state(), game::CellState::Open);
    EXPECT_FALSE(game::SaveKeys::PictureComplete.At(left->index()).IsSet());
    // Picture 0 was marked complete without touching the counters, so 0 here shows that neither
    // the left level nor the repeated showing was counted.
    EXPECT_EQ(game::SaveKeys::TotalFinished.Get(), 0);
    EXPECT_EQ(game::SaveKeys::LevelCompleted.Get(), 0);
    ExpectNoErrors(game);
}

// Home during the snap: the solved level counts once, without a win screen, and the next picture opened
// as soon as the gallery takes taps plays on undisturbed.
TEST(LeftLevel, APictureLeftDuringItsSnapCountsOnceAndTheNextOneIsNotTakenForIt) {
    testing_support::TempFolder data;
    PastTheFirstStart(data.path());
    MainSceneRun game(data.path(), 3);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    testing_support::ScrollToTheSections();
    game::Cell* solved = CellOnScreen(game::CellState::Open);
    ASSERT_NE(solved, nullptr);
    OpenAndWaitForTheTurn(game, *solved);
    SolveThePictureInPlay(game);

    // Tapped right after the drag reached its target, with no wait for the win screen: this is the
    // moment between solving and winning that the test is about.
    testing_support::Tap(game.run, *game::GameScreen::Instance().homeButton->gameObject());
    // Waits for the group to take input rather than for the panel to be fully shown, so the next
    // picture is opened at the earliest moment a player could do it.
    ASSERT_TRUE(game.run.StepUntil([] { return Ui().galleryPanel->Group().interactable; }, 600));
    // It has to be a different cell from the solved one, since the checks at the end expect one
    // completed and the other still open.
    game::Cell* next = CellOnScreen(game::CellState::Open, solved->index());
    ASSERT_NE(next, nullptr);
    testing_support::Tap(game.run, *next->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    for (int frame = 0; frame < 240; ++frame) {
        game.run.Step();
        // Checked in every frame, because a win screen that came and went would escape a single
        // check at the end. A panel that is active but has alpha 0 is not visible and does not
        // count.
        ASSERT_FALSE(Ui().winPanel->gameObject()->activeInHierarchy() && Ui().winPanel->Group().alpha > 0)
            << "no win screen, frame " << frame;
    }

    EXPECT_TRUE(Shown(Ui().gamePanel));
    EXPECT_EQ(solved->state(), game::CellState::Completed);
    EXPECT_EQ(next->state(), game::CellState::Open);
    // Both counters started at 0, so 1 means that the level left during its snap was counted, and
    // not a second time by the picture opened after it.
    EXPECT_EQ(game::SaveKeys::TotalFinished.Get(), 1);
    EXPECT_EQ(game::SaveKeys::LevelCompleted.Get(), 1) << "the left level counts once";
    ExpectNoErrors(game);
}

// The tutorial left by home: the gallery shows what it completed, continuing from a finished picture's win
// screen neither records the left picture nor resumes the tutorial, and gallery levels offer hints.
TEST(LeftLevel, ATutorialLeftByHomeShowsItsPicturesAndGalleryLevelsOfferHintsAgain) {
    MainSceneRun game({}, 4);
    ASSERT_TRUE(game.StepUntilShown(Ui().privacyPanel));
    game.Tap(*Ui().privacyPanel->gameObject()
                  ->GetComponent<game::StartPrivacyPolicy>()
                  ->acceptButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return Rotate().RotationEnabled(); }, 600));
    SolveThePictureInPlay(game);
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel));
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel)) << "the second tutorial picture";
    // Home is tapped as soon as the second picture's panel shows, without any drag, so picture 1
    // is certainly unsolved when the player leaves.
    TapHome(game);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    EXPECT_EQ(CellAt(0)->state(), game::CellState::Completed) << "the tutorial's solved picture shows";
    // Exactly one tutorial picture was solved: cell 0 is completed while cell 1 stays open.
    EXPECT_EQ(CellAt(1)->state(), game::CellState::Open);
    EXPECT_FALSE(game::Tutorial::Instance().hiddenDuringTutorial->activeSelf());
    testing_support::ScrollToTheSections();
    game.Tap(*CellAt(0)->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel));
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    // During the tutorial the same button led on to the next picture. Arriving in the gallery
    // instead shows that leaving by home ended that sequence.
    EXPECT_TRUE(game.StepUntilShown(Ui().galleryPanel)) << "the tutorial is not resumed";
    EXPECT_FALSE(game::SaveKeys::PictureComplete.At(1).IsSet()) << "the left picture was not solved";

    game::Cell* cell = CellOnScreen(game::CellState::Open);
    ASSERT_NE(cell, nullptr);
    OpenAndWaitForTheTurn(game, *cell);
    game.ads.Send(engine::AdFormat::Rewarded, testing_support::ScriptedAdvertising::Callback::Loaded);
    testing_support::TapAt(game.run, testing_support::ScreenMiddle());
    game::GameScreen& screen = game::GameScreen::Instance();
    // The limit grows with the screen's own delay, at 60 steps for each unit and one unit to
    // spare: a delay of 10 would allow 660 steps.
    EXPECT_TRUE(game.run.StepUntil([&] { return screen.hintOffered; },
                                   static_cast<int>((screen.hintDelay + 1) * 60)));
    ExpectNoErrors(game);
}
