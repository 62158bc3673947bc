/*
 * Checks how pointer movement over a full-screen panel becomes drag values measured as fractions
 * of the screen, and that a press also reaches the game screen. Most tests send events through
 * EventSystem, step the engine and then read the panel's deltas; one hands events straight to
 * OnDrag. The deltas stay until they are taken or the drag ends.
 */
#include "game/gameplay/InputPanel.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/ui/GameScreen.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using game::GameScreen;
using game::InputPanel;

namespace {

// A full-screen InputPanel under a canvas, on a 1000 x 800 screen, with a level being played.
struct DragInput : ::testing::Test {
    testing_support::TestEngine run;
    InputPanel* panel;

    DragInput() {
        Screen::SetSize(1000, 800);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* surface = GameObject::Create("InputPanel");
        surface->transform()->SetParent(canvas->transform());
        surface->AddComponent<RectTransform>()->Fill();
        surface->AddComponent<Graphic>();
        panel = surface->AddComponent<InputPanel>();
        GameScreen::Instance().inGame = true;
        run.Step();
    }
    // The screen size is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    ~DragInput() override { Screen::SetSize(1080, 1920); }
};

} // namespace

TEST_F(DragInput, ATapPressesAndReleasesWithoutMovement) {
    EventSystem::Press({500, 400});
    run.Step();
    EXPECT_TRUE(GameScreen::Instance().pressed);
    EventSystem::Release({500, 400});
    run.Step();
    EXPECT_FALSE(GameScreen::Instance().pressed);
    EXPECT_TRUE(GameScreen::Instance().hintTimerRunning) << "the press reached the game screen";
    EXPECT_EQ(panel->DeltaX(), 0);
    EXPECT_EQ(panel->DeltaY(), 0);
}

TEST_F(DragInput, AFramesDragIsTheWholeMovementOverTheScreenReadAtThatFrame) {
    EventSystem::Press({500, 400});
    // The moves end at (700, 300), 200 right and 100 down from the press: 200 / 1000 = 0.2 and
    // -100 / 800 = -0.125. Keeping just the last move would give 0.002 across.
    for (int i = 1; i <= 100; ++i) {
        EventSystem::Move({500.0f + 2 * i, 400.0f - i});
    }
    run.Step();
    EXPECT_FLOAT_EQ(panel->DeltaX(), 0.2f) << "100 moves of 2 pixels in one frame";
    EXPECT_FLOAT_EQ(panel->DeltaY(), -0.125f) << "downwards is negative";

    // The pointer goes from (700, 300) to (690, 320) while the screen is now 500 x 400: -10 / 500
    // = -0.02 and 20 / 400 = 0.05. The old size would give -0.01 and 0.025.
    Screen::SetSize(500, 400);
    EventSystem::Move({690, 320});
    run.Step();
    EXPECT_FLOAT_EQ(panel->DeltaX(), -0.02f);
    EXPECT_FLOAT_EQ(panel->DeltaY(), 0.05f);
}

// A finger's small correction turns the cloud at once, without first travelling the scroll's threshold; the
// press still reaches the game screen.
TEST_F(DragInput, TheFirstPixelAPressMovesIsADrag) {
    Screen::SetSize(1000, 400);
    EventSystem::Press({500, 200});
    // One pixel on a screen 1000 wide is 1 / 1000 = 0.001.
    EventSystem::Move({501, 200});
    run.Step();
    EXPECT_TRUE(GameScreen::Instance().pressed);
    EXPECT_FLOAT_EQ(panel->DeltaX(), 0.001f);
}

TEST_F(DragInput, TwoDragEventsHandedToItLeaveOnlyTheLast) {
    PointerEventData event;
    event.delta = {30, 0};
    // No frame passes between the two calls, so the first value, 30 / 1000 = 0.03, is simply
    // replaced by 10 / 1000 = 0.01.
    panel->OnDrag(event);
    event.delta = {10, 0};
    panel->OnDrag(event);
    EXPECT_FLOAT_EQ(panel->DeltaX(), 0.01f) << "assigned, not accumulated to 0.04";
    EXPECT_EQ(panel->TakeDrag(), (Vector2{0.01f, 0}));
    EXPECT_EQ(panel->TakeDrag(), Vector2{}) << "taking clears";
}

TEST_F(DragInput, ValuesStayUntilTheEndOfTheDragClearsThem) {
    EventSystem::Press({500, 400});
    EventSystem::Move({600, 480});
    // Moves 100 of 1000 across and 80 of 800 up, 0.1 each way. Three steps follow a single move,
    // so frames without movement do not reset the values.
    run.Step(3);
    EXPECT_FLOAT_EQ(panel->DeltaX(), 0.1f) << "nothing here consumes them";
    EXPECT_FLOAT_EQ(panel->DeltaY(), 0.1f);
    EventSystem::Release({600, 480});
    run.Step();
    EXPECT_EQ(panel->DeltaX(), 0);
    EXPECT_EQ(panel->DeltaY(), 0);
}
