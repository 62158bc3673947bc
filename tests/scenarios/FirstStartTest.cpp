/*
 * Plays the main scene from start to gallery with simulated taps and drags, then checks which
 * panel shows, what state the gallery cells are in and what was stored. A MainSceneRun on a data
 * folder is one start of the game, and a second run on the same folder is the next start.
 * PlayTheTutorial is both the first test's whole body and the setup of the SecondStart tests, so
 * their cell numbers and level counts build on what it leaves behind. Scene objects are reached
 * through singletons, which therefore have to be used while a run is alive.
 */
#include "engine/objects/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GalleryNavigation.h"
#include "game/gallery/GroupsController.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/GameScreen.h"
#include "game/ui/WinScreen.h"
#include "tests/support/DragDriver.h"
#include "tests/support/GalleryCells.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using testing_support::DragDriver;
using testing_support::ExpectNoErrors;
using testing_support::MainSceneRun;
using testing_support::Shown;

namespace {

game::UIController& Ui() {
    return game::UIController::Instance();
}

game::Cell& CellAt(int index) {
    return *testing_support::CellAt(index);
}

// A slow drag of the gallery by the distance, upwards for a positive one, with a rest before the finger
// lifts so that the content does not glide on.
void ScrollBy(MainSceneRun& game, float distance) {
    // The start point leaves room for the whole drag. On a screen 1000 high, a distance of 300
    // goes from y 300 to 600, and one of -400 goes from 700 to 300.
    const Vector2 start{static_cast<float>(Screen::width()) * 0.5f,
                        static_cast<float>(Screen::height()) * (distance > 0 ? 0.3f : 0.7f)};
    constexpr int Steps = 10;
    // The press gets a step of its own before the first move, and each of the ten moves gets one
    // too, so the distance is spread over several frames instead of arriving as one jump.
    EventSystem::Press(start);
    game.run.Step();
    for (int step = 1; step <= Steps; ++step) {
        EventSystem::Move(start + Vector2{0, distance * static_cast<float>(step) / Steps});
        game.run.Step();
    }
    game.run.Step(10);
    // The finger lifts exactly where the last move put it, so the release adds no movement.
    EventSystem::Release(start + Vector2{0, distance});
    game.run.Step();
}

// The puzzle sets above the sections can leave a cell below the gallery's fold: a drag brings its centre to
// the middle of the screen, as a player scrolls to it.
void ScrollToMiddle(MainSceneRun& game, const GameObject& element) {
    // With a height of 1000 and the element's centre at y 200, the distance is 300. An element at
    // or above the middle gives zero or less and is left where it is.
    const float distance = static_cast<float>(Screen::height()) * 0.5f - Canvas::ScreenCentreOf(element).y;
    if (distance > 0) {
        ScrollBy(game, distance);
    }
}

// Turns the cloud now in play to its solution with real drags on the drag surface, then waits for the win
// screen.
void SolveThePictureInPlay(MainSceneRun& game) {
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    // The picture takes a while to appear, and a drag counts only once rotation is enabled, so
    // this wait comes first, limited to 600 steps. A failed ASSERT returns from this helper alone;
    // the calling test goes on.
    ASSERT_TRUE(game.run.StepUntil([&] { return rotate.RotationEnabled(); }, 600))
        << "the picture never came";
    DragDriver driver(game.run);
    ASSERT_TRUE(driver.DragTo(game.settings.targetAngles.front()));
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel)) << "no win screen";
}

// A first start played to the gallery, in the data folder given.
void PlayTheTutorial(const std::filesystem::path& data) {
    // The run ends with this function, so the caller can start another one on the same folder
    // afterwards.
    MainSceneRun game(data);
    ASSERT_TRUE(game.StepUntilShown(Ui().privacyPanel)) << "a first start asks for consent";
    EXPECT_FALSE(Shown(Ui().galleryPanel));
    game.Tap(*Ui().privacyPanel->gameObject()
                  ->GetComponent<game::StartPrivacyPolicy>()
                  ->acceptButton->gameObject());
    // Checked straight after the tap, with no further wait: the consent panel has to be inactive
    // by the time Tap returns.
    EXPECT_FALSE(Ui().privacyPanel->gameObject()->activeSelf());

    const int pictures = static_cast<int>(game::DataBaseGetter::Instance().tutorialDatabase->pictures.size());
    // Other tests depend on this 3: they take cell 3 as the first unsolved one, and expect 3 as
    // the stored level count before they solve anything more.
    ASSERT_EQ(pictures, 3);
    for (int picture = 0; picture < pictures; ++picture) {
        SCOPED_TRACE("tutorial picture " + std::to_string(picture));
        EXPECT_TRUE(game.StepUntilShown(Ui().gamePanel));
        SolveThePictureInPlay(game);
        // Continue leads to the next tutorial picture after the first two wins and to the gallery
        // after the third, which is why the gallery is awaited only below the loop.
        game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    }
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel)) << "the tutorial ends in the gallery";
    EXPECT_TRUE(game::CreatePicture::Instance().PlacedObjects().empty()) << "the last picture was cleared";
    // Tutorial pictures share their index with gallery cells: 0, 1 and 2 have to be completed, and
    // cell 3, the first one past them, merely open.
    for (int picture = 0; picture < pictures; ++picture) {
        EXPECT_EQ(CellAt(picture).state(), game::CellState::Completed) << "cell " << picture;
    }
    EXPECT_EQ(CellAt(pictures).state(), game::CellState::Open);
    EXPECT_EQ(KeyValueStore::GetInt("pc_LevelCompleted", 0), 3);
    ExpectNoErrors(game);
}

} // namespace

TEST(FirstStart, ANewPlayerAcceptsPlaysTheTutorialThroughItsWinScreensAndReachesTheGallery) {
    testing_support::TempFolder data;
    PlayTheTutorial(data.path());
}

TEST(SecondStart, OpensTheGalleryWhereThePlayerLeftOffAndPlaysAPictureFromIt) {
    testing_support::TempFolder data;
    PlayTheTutorial(data.path());
    // The folder is declared before the run and so is destroyed after it; the run never outlives
    // its data.
    MainSceneRun game(data.path(), 2);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel)) << "no consent a second time";
    EXPECT_FALSE(Ui().privacyPanel->gameObject()->activeSelf());
    EXPECT_EQ(CellAt(0).state(), game::CellState::Completed) << "progress is kept";

    ScrollToMiddle(game, *CellAt(3).gameObject());
    game.Tap(*CellAt(3).gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().gamePanel));
    EXPECT_TRUE(game::GameScreen::Instance().inGame);
    SolveThePictureInPlay(game);
    // Read while the win screen is still up: the cell has to change when the picture is solved,
    // not when the player continues.
    EXPECT_EQ(CellAt(3).state(), game::CellState::Completed);
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    // No scroll comes before this tap, so it relies on cell 4 being within reach where the gallery
    // stands after cell 3.
    game.Tap(*CellAt(4).gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    game.Tap(*game::GameScreen::Instance().homeButton->gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().galleryPanel)) << "home leads back to the gallery";
    EXPECT_EQ(CellAt(4).state(), game::CellState::Open) << "a level left unsolved stays open";
    // Three tutorial pictures and cell 3 make 4; cell 4, left by home, adds nothing.
    EXPECT_EQ(KeyValueStore::GetInt("pc_LevelCompleted", 0), 4);
    ExpectNoErrors(game);
}

TEST(PictureShortcut, OpensThePictureAtOncePastTheFirstScreensAndStoresNoConsent) {
    // The tutorial is not played beforehand, so neither consent nor progress exists when the
    // chosen picture opens.
    MainSceneRun game({}, 3, game::PictureChoice{game::PictureSource::Gallery, 5});
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    EXPECT_FALSE(Ui().privacyPanel->gameObject()->activeSelf());
    SolveThePictureInPlay(game);
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    EXPECT_EQ(CellAt(5).state(), game::CellState::Completed) << "the level marks its cell";
    // Looked up only after the solve and the return to the gallery, so a consent stored anywhere
    // along the way would be noticed.
    EXPECT_FALSE(KeyValueStore::HasKey("pc_StartPrivacyPolicy"));
    ExpectNoErrors(game);
}

TEST(SecondStart, ACompletedPictureShowsOnTheWinScreenAndAPuzzlePartIsPlayedFromItsSet) {
    testing_support::TempFolder data;
    PlayTheTutorial(data.path());
    MainSceneRun game(data.path(), 4);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    ScrollToMiddle(game, *CellAt(1).gameObject());
    game.Tap(*CellAt(1).gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel)) << "a finished picture shows again";
    EXPECT_EQ(KeyValueStore::GetInt("pc_LevelCompleted", 0), 3) << "showing it counts no level";
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    // Back up to the puzzle sets above the sections, by the back-to-top button when the way to the cell
    // scrolled far enough to show it, else by a drag down.
    game::GalleryNavigation& navigation = *FindFirstObjectByType<game::GalleryNavigation>();
    if (navigation.shown()) {
        game.Tap(*navigation.scrollTopButton->gameObject());
        // The button starts a scroll that takes several steps. The preview tapped next has to have
        // come to rest, or the tap could miss it.
        ASSERT_TRUE(game.run.StepUntil([&] { return !navigation.scrollingToTop(); }, 600));
    } else {
        ScrollBy(game, -static_cast<float>(Screen::height()) * 0.4f);
    }
    game::PuzzlePreview& preview = *FindFirstObjectByType<game::PuzzlePreview>();
    game.Tap(*preview.gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().puzzlePanel));
    // The front set has to be the one the preview opens, because its parts are tapped on the
    // panel. The zero-based part 2 matches the key pc_Puzzle0Part2 read below.
    game::PuzzleController& set = *game::PuzzleScreen::Instance().puzzleSets.front();
    game.Tap(*set.parts[2].button->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    SolveThePictureInPlay(game);
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().puzzlePanel)) << "a puzzle part leads back to its set";
    EXPECT_FALSE(set.parts[2].button->enabled()) << "the solved piece no longer reacts";
    EXPECT_EQ(KeyValueStore::GetInt("pc_Puzzle0Part2", 0), 1);
    game.Tap(*game::PuzzleScreen::Instance().backButton->gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    EXPECT_FALSE(set.gameObject()->activeSelf()) << "the set is put away once the gallery is back";
    ExpectNoErrors(game);
}

TEST(SecondStart, ALockedPictureOpensOnceItsRewardedAdsHaveBeenWatchedToTheEnd) {
    testing_support::TempFolder data;
    PlayTheTutorial(data.path());
    MainSceneRun game(data.path(), 5);
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    game::Cell* found = nullptr;
    // The loop ends at the first null cell or at the first locked one. The loop's own pointer goes
    // out of scope with it, so the match is kept in found.
    for (int index = 0; game::Cell* cell = game::GroupsController::Instance().CellShowing(index); ++index) {
        if (cell->state() == game::CellState::Locked) {
            found = cell;
            break;
        }
    }
    ASSERT_NE(found, nullptr);
    game::Cell& cell = *found;
    // The number of ads comes from the picture's own data. If it is 2, the cell must still be
    // locked before the second ad, and open with 2 stored after it.
    const int needed = game::DataBaseGetter::Instance()
                           .galleryDatabase->pictures[static_cast<std::size_t>(cell.index())]
                           .countAdsForOpen;

    ScrollToMiddle(game, *cell.gameObject());
    for (int watched = 0; watched < needed; ++watched) {
        SCOPED_TRACE("ad " + std::to_string(watched + 1) + " of " + std::to_string(needed));
        EXPECT_EQ(cell.state(), game::CellState::Locked);
        // Each round announces a loaded ad and gives the game a step to take that in before the
        // cell is tapped.
        game.ads.Send(engine::AdFormat::Rewarded, testing_support::ScriptedAdvertising::Callback::Loaded);
        game.run.Step();
        game.Tap(*cell.gameObject());
        EXPECT_EQ(game.ads.newest(engine::AdFormat::Rewarded).shows, watched + 1);
        EXPECT_TRUE(Shown(Ui().galleryPanel)) << "the gallery stays under the ad";
        // The reward arrives before the close, as for an ad watched to its end. The steps after it
        // give the granted panel time to appear.
        game.ads.Send(engine::AdFormat::Rewarded, testing_support::ScriptedAdvertising::Callback::Rewarded);
        game.ads.Send(engine::AdFormat::Rewarded, testing_support::ScriptedAdvertising::Callback::Closed);
        game.run.Step(60);
        game::AdsManager& ads = game::AdsManager::Instance();
        ASSERT_TRUE(ads.grantedPanel->gameObject()->activeSelf());
        // The panel is dismissed in every round, so that the next tap is made on the cell with the
        // panel out of the way.
        game.Tap(*ads.grantedPanel->transform()->Find("Done")->gameObject());
    }
    EXPECT_EQ(cell.state(), game::CellState::Open);
    EXPECT_EQ(KeyValueStore::GetInt("pc_Picture" + std::to_string(cell.index()) + "CountAds", 0), needed);
    // The last ad only unlocks the cell; playing the picture takes one more tap.
    game.Tap(*cell.gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().gamePanel)) << "the opened picture plays";
    ExpectNoErrors(game);
}
