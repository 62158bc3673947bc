// The assembled main scene, played like a player, while its disk fills up and frees again: the game goes
// on through every screen, the store keeps what it held and passes its integrity check, and once there is
// space again the next writes land.
#include "engine/objects/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/WinScreen.h"
#include "tests/reliability/FullDisk.h"
#include "tests/reliability/StoreFile.h"
#include "tests/support/DragDriver.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

using engine::LogLevel;
using engine::LogLine;
using testing_support::FullDisk;
using testing_support::MainSceneRun;

namespace {

game::UIController& Ui() {
    return game::UIController::Instance();
}

// Plays one level from the game panel to the tap that leaves the win screen. The drag has to wait
// until rotation is enabled, for at most 600 steps, and aims at the first target angle.
void SolveAndContinue(MainSceneRun& game) {
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    testing_support::DragDriver driver(game.run);
    ASSERT_TRUE(driver.DragTo(game.settings.targetAngles.front()));
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel)) << "no win screen";
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
}

// Takes each line of level Error, whoever logged it, so the checks below also fail on errors from
// outside the store.
std::vector<std::string> StoreErrors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const LogLine& line : log.Lines()) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line.message);
        }
    }
    return errors;
}

} // namespace

TEST(FullDiskInPlay, TheGamePlaysOnAndTheStoreKeepsWhatItHeldThenTakesWritesAgain) {
    testing_support::TempFolder data;
    const std::filesystem::path file = data.path() / "store.sqlite";
    std::vector<std::string> errors;
    {
        // The game lives in this inner scope so that it is gone before the store file is read
        // directly; the folder and the errors are declared outside because they must outlast it.
        MainSceneRun game(data.path());
        ASSERT_TRUE(game.StepUntilShown(Ui().privacyPanel));
        game.Tap(*Ui().privacyPanel->gameObject()
                      ->GetComponent<game::StartPrivacyPolicy>()
                      ->acceptButton->gameObject());
        SolveAndContinue(game);
        ASSERT_EQ(engine::KeyValueStore::GetInt("pc_LevelCompleted"), 1);
        // An empty log here means that whatever is collected later came from the time the disk was
        // full.
        ASSERT_TRUE(StoreErrors(game.run.log()).empty());
        {
            const FullDisk full;
            SolveAndContinue(game);
            errors = StoreErrors(game.run.log());
            // Two levels are solved by now, yet the store still answers 1, the last value that
            // landed.
            EXPECT_EQ(engine::KeyValueStore::GetInt("pc_LevelCompleted"), 1) << "the write did not land";
        }
        // The third level. The store goes from 1 straight to 3, which shows that the game counts
        // in memory; adding one to the stored value would give 2.
        SolveAndContinue(game);
        ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel)) << "the tutorial ends in the gallery";
        EXPECT_EQ(engine::KeyValueStore::GetInt("pc_LevelCompleted"), 3)
            << "with space again, the next write stores the count the game kept in play";
        // The log keeps its earlier lines, so it must equal the list taken while the disk was
        // full, not be empty.
        EXPECT_EQ(StoreErrors(game.run.log()), errors) << "no error once the disk has space";
        EXPECT_TRUE(game.run.log().Contains("KeyValueStore: writes to " + file.string() + " succeed again"));
    }
    // Exactly one line is expected, however many writes failed in that time.
    ASSERT_EQ(errors.size(), 1u) << "one full disk, one error";
    EXPECT_TRUE(errors[0].starts_with("KeyValueStore: cannot write ")) << errors[0];
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    // Checks what reached the file itself, without the running game's store in between. Entries
    // are compared as text, hence "3" rather than 3.
    const reliability::StoreFile store = reliability::StoreFile::Read(file);
    EXPECT_EQ(store.integrity, "ok");
    EXPECT_EQ(store.entries.at("pc_StartPrivacyPolicy"), "1");
    EXPECT_EQ(store.entries.at("pc_Picture0Complete"), "1");
    EXPECT_EQ(store.entries.at("pc_LevelCompleted"), "3");
}
