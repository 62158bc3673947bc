/*
 * Checks when a puzzle set counts as collected, what a preview does when its index names no set,
 * and under which key a finished part is recorded. The tests run on the loaded main scene and
 * borrow its first set and a preview. Done flags go into the save store first; the preview and the
 * set are then brought up to date separately, by a refresh, by opening the set or by leaving it.
 */
#include "engine/objects/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/gameplay/PictureRotate.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace engine;
using game::PuzzleController;
using testing_support::MainSceneRun;

namespace {

// The main scene's panda set (four parts) and its preview, past the first start's consent.
struct PuzzleSet : ::testing::Test {
    MainSceneRun game;
    game::PuzzlePreview* preview = nullptr;
    PuzzleController* set = nullptr;

    // The game member is built before this body runs, so the scene's objects can be looked up
    // here. Both pointers are borrowed from the scene.
    PuzzleSet() {
        preview = FindFirstObjectByType<game::PuzzlePreview>();
        set = game::PuzzleScreen::Instance().puzzleSets.front().get();
    }

    // Writes flags for set 0, which is why the fixture takes the front set. Nothing on the screen
    // changes until the preview or the set is redrawn.
    void SolveParts(std::initializer_list<int> positions) {
        for (int position : positions) {
            game::SaveManager::Set("Puzzle0Part" + std::to_string(position), 1);
        }
    }
    std::string PreviewText() const {
        return preview->previewButton->transform()->Find("Text")->gameObject()->GetComponent<Text>()->text;
    }
    // A solved part has an opaque image, a disabled button and a hidden "TextPlus" child. One of
    // these missing is enough for false, so a false result does not mean that the part looks fully
    // unsolved.
    bool PartShowsSolved(int position) const {
        const Button& button = *set->parts[static_cast<std::size_t>(position)].button;
        return button.gameObject()->GetComponent<Image>()->color.a == 1 && !button.enabled() &&
               !button.transform()->Find("TextPlus")->gameObject()->activeSelf();
    }
};

} // namespace

TEST_F(PuzzleSet, ASetIsCollectedOnlyWithEveryPart) {
    EXPECT_EQ(PreviewText(), "PLAY");
    SolveParts({0, 1, 2});
    preview->RefreshPreview();
    game::PuzzleScreen::Instance().OpenPuzzleSet(*preview);
    EXPECT_EQ(PreviewText(), "PLAY") << "one part left";
    EXPECT_TRUE(set->incompleteMarker->activeSelf());
    EXPECT_TRUE(PartShowsSolved(0));
    EXPECT_FALSE(PartShowsSolved(3));
    EXPECT_FALSE(preview->collectedImage->gameObject()->activeSelf());

    SolveParts({3});
    preview->RefreshPreview();
    // The set is already open, so it is redrawn directly under its index 0; the preview's own
    // refresh is a separate call.
    set->Refresh(0);
    EXPECT_EQ(PreviewText(), "COLLECTED");
    EXPECT_FALSE(set->incompleteMarker->activeSelf());
    for (int position = 0; position < 4; ++position) {
        EXPECT_TRUE(PartShowsSolved(position)) << "part " << position;
    }
    EXPECT_TRUE(preview->collectedImage->gameObject()->activeSelf());
    EXPECT_EQ(preview->previewButton->gameObject()->GetComponent<Image>()->sprite, preview->collectedSprite);
}

// An index outside the sets, past their end or below 0, names no set: the preview reads "PLAY" and opens
// the first set, and leaving hides that set again.
TEST_F(PuzzleSet, APreviewOutsideTheSetsOpensTheFirst) {
    // With set 0 fully solved, a preview that borrowed its progress would read "COLLECTED".
    // Reading "PLAY" shows that a bad index falls back to the first set for opening, not for
    // progress.
    SolveParts({0, 1, 2, 3});
    const int sets = static_cast<int>(game::PuzzleScreen::Instance().puzzleSets.size());
    // The first value is one past the last valid index, and INT_MIN is the lowest an int can go.
    for (const int index : {sets, -1, INT_MIN}) {
        preview->puzzleIndex = index;
        preview->RefreshPreview();
        EXPECT_EQ(PreviewText(), "PLAY") << index;
        game::PuzzleScreen::Instance().OpenPuzzleSet(*preview);
        EXPECT_EQ(game::PuzzleScreen::Instance().currentSet(), 0) << index;
        EXPECT_TRUE(set->gameObject()->activeSelf()) << index;
        game::PuzzleScreen::Instance().HideCurrentSet();
        EXPECT_FALSE(set->gameObject()->activeSelf()) << index;
    }
}

// The done flag is kept by the part's position, whatever picture the part plays.
TEST_F(PuzzleSet, APartIsMarkedByItsPositionWhateverItsPicture) {
    for (std::size_t position = 0; position < set->parts.size(); ++position) {
        // Reverses the pictures: positions 0, 1, 2, 3 play 3, 2, 1, 0. No part of the four keeps
        // its own number, so mixing up position and picture would show.
        set->parts[position].indexElement = 3 - static_cast<int>(position);
    }
    SolveParts({0, 2, 3});
    game::PuzzleScreen::Instance().OpenPuzzleSet(*preview);
    game.run.Step();
    set->StartPart(1);
    // Calls the current level's completion callback directly, so no picture has to be turned into
    // place. StartPart has to come first, as it starts the level that this callback belongs to.
    game::PictureRotate::Instance().CurrentLevel()->onCompleted();
    // Position 1 plays picture 2, yet the flag is stored under part 1. With 0, 2 and 3 saved
    // above, this completes the set.
    EXPECT_EQ(KeyValueStore::GetInt("pc_Puzzle0Part1", 0), 1);
    EXPECT_TRUE(PartShowsSolved(1)) << "the set is redrawn at once";
    EXPECT_FALSE(set->incompleteMarker->activeSelf());
    EXPECT_EQ(PreviewText(), "PLAY") << "the preview only when the player leaves";
    game::PuzzleScreen::Instance().OnBackPressed();
    EXPECT_EQ(PreviewText(), "COLLECTED");
}
