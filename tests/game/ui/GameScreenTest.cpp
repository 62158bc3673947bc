#include "game/ui/GameScreen.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using game::GameScreen;

TEST(GameScreenPresses, CountOnlyWhileALevelIsBeingPlayed) {
    testing_support::TestEngine run;
    GameScreen& screen = GameScreen::Instance();
    screen.idleTime = 3;

    screen.OnPanelPressed();
    EXPECT_FALSE(screen.pressed);
    EXPECT_EQ(screen.idleTime, 3);
    EXPECT_FALSE(screen.hintTimerRunning) << "a press outside a level starts no hint timer";

    screen.inGame = true;
    screen.OnPanelPressed();
    EXPECT_TRUE(screen.pressed);
    EXPECT_EQ(screen.idleTime, 0);
    EXPECT_TRUE(screen.hintTimerRunning);

    screen.OnPanelReleased();
    EXPECT_FALSE(screen.pressed);
    EXPECT_TRUE(screen.hintTimerRunning) << "the release leaves the hint timer running";

    screen.OnPanelPressed();
    screen.inGame = false;
    screen.OnPanelReleased();
    EXPECT_TRUE(screen.pressed) << "a release outside a level is ignored too";
}
