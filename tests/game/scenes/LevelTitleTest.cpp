/*
 * Starts a level from each of the three picture databases under a chosen LANGUAGE, waits until the
 * picture can be turned, then compares the label on the game screen with the expected title. The
 * same pass looks up a gallery cell to see that its number is unaffected.
 */
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "game/gallery/LevelShortcut.h"
#include "game/gameplay/PictureRotate.h"
#include "game/ui/GameScreen.h"
#include "tests/support/GalleryCells.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <string>

using game::PictureSource;
using testing_support::MainSceneRun;

// Every level shows its picture's title in the device's language, from whichever database it plays: a
// puzzle part by its set and its place in the set. The gallery's cells keep their numbers.
TEST(LevelTitle, EveryLevelShowsItsPicturesTitleInTheDevicesLanguage) {
    struct Case {
        PictureSource source;
        int index;
        const char* language;
        const char* title;
    };
    // With the parts of a set stored in a row, puzzle index 1 is part 2 of the set at 0 to 3, and
    // index 9 is part 6 of the set at 4 to 9.
    const Case cases[] = {
        {PictureSource::Gallery, 3, "ru", "Рыжий кот"},    {PictureSource::Gallery, 3, "en", "Ginger cat"},
        {PictureSource::Tutorial, 0, "en", "Apple"},       {PictureSource::Puzzle, 1, "en", "Panda 2/4"},
        {PictureSource::Puzzle, 9, "ru", "Под водой 6/6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set before the game is built, and destroyed after it, so the whole run sees one
        // language.
        const testing_support::ScopedEnvironmentVariable language("LANGUAGE", c.language);
        MainSceneRun game({}, 1, game::PictureChoice{c.source, c.index});
        ASSERT_TRUE(
            game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
        const game::GameScreen& screen = game::GameScreen::Instance();
        ASSERT_TRUE(screen.title && screen.title->label);
        EXPECT_EQ(screen.title->label->text, c.title);
        EXPECT_TRUE(screen.title->label->gameObject()->activeInHierarchy());
        // Cells are counted from 0 but numbered from 1, so cell 3 reads "4".
        EXPECT_EQ(testing_support::CellAt(3)
                      ->gameObject()
                      ->transform()
                      ->Find("Open")
                      ->gameObject()
                      ->GetComponent<engine::Text>()
                      ->text,
                  "4");
        testing_support::ExpectNoErrors(game);
    }
}
