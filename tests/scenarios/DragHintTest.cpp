#include "game/ui/DragHint.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/gallery/LevelShortcut.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WinScreen.h"
#include "tests/support/DragDriver.h"
#include "tests/support/MainSceneRun.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::MainSceneRun;

namespace {

game::DragHint& Hint() {
    return *engine::FindFirstObjectByType<game::DragHint>();
}

bool HintShown() {
    return Hint().view->activeInHierarchy() && Hint().group->alpha > 0;
}

bool StepUntilTurnable(MainSceneRun& game) {
    return game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600);
}

// Whether the hint shows at any frame of the next seconds.
bool ShowsWithin(MainSceneRun& game, float seconds) {
    bool shown = false;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        game.run.Step();
        shown = shown || HintShown();
    }
    return shown;
}

engine::Vector2 ScreenMiddle() {
    return {static_cast<float>(engine::Screen::width()) / 2,
            static_cast<float>(engine::Screen::height()) / 2};
}

} // namespace

// On a first start the first tutorial picture shows the hand dragging across the cloud, stroke after stroke;
// a tap leaves it there, the first drag takes it away, and it does not come back in that run: not on that
// picture, not on the next, not on the first one played again.
TEST(DragHint, TheFirstTutorialPictureShowsTheDragUntilThePlayersFirstDrag) {
    MainSceneRun game;
    game::UIController& ui = game::UIController::Instance();
    ASSERT_TRUE(game.StepUntilShown(ui.privacyPanel));
    EXPECT_FALSE(HintShown()) << "not over the consent";
    game.Tap(
        *ui.privacyPanel->gameObject()->GetComponent<game::StartPrivacyPolicy>()->acceptButton->gameObject());
    ASSERT_TRUE(StepUntilTurnable(game));

    float left = 0;
    float right = 0;
    bool touched = false;
    bool opaque = false;
    for (int frame = 0; frame < 2 * 150; ++frame) {
        game.run.Step();
        ASSERT_TRUE(Hint().view->activeInHierarchy()) << "frame " << frame;
        left = std::min(left, Hint().finger->anchoredPosition.x);
        right = std::max(right, Hint().finger->anchoredPosition.x);
        touched = touched || Hint().touch->activeInHierarchy();
        opaque = opaque || Hint().group->alpha == 1;
    }
    EXPECT_LT(left, -200) << "the hand drags across";
    EXPECT_GT(right, 200);
    EXPECT_TRUE(touched && opaque);

    engine::EventSystem::Press(ScreenMiddle());
    game.run.Step();
    engine::EventSystem::Release(ScreenMiddle());
    EXPECT_TRUE(ShowsWithin(game, 2.5f)) << "a tap is no drag";
    EXPECT_FALSE(Hint().dragged());

    engine::EventSystem::Press(ScreenMiddle());
    game.run.Step();
    engine::EventSystem::Move(ScreenMiddle() + engine::Vector2{40, 0});
    game.run.Step();
    engine::EventSystem::Release(ScreenMiddle() + engine::Vector2{40, 0});
    game.run.Step();
    EXPECT_TRUE(Hint().dragged());
    EXPECT_FALSE(ShowsWithin(game, 3)) << "gone at the first drag";

    testing_support::DragDriver driver(game.run);
    ASSERT_TRUE(driver.DragTo(game.settings.targetAngles.front()));
    ASSERT_TRUE(game.StepUntilShown(ui.winPanel));
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(StepUntilTurnable(game));
    EXPECT_FALSE(ShowsWithin(game, 3)) << "the second tutorial picture";
    game::Tutorial::Instance().PlayFrom(0);
    ASSERT_TRUE(StepUntilTurnable(game));
    EXPECT_FALSE(ShowsWithin(game, 3)) << "the first picture played again";
}

// Only the first tutorial picture teaches the drag: not the same picture in the gallery, nor a later
// tutorial picture.
TEST(DragHint, NoOtherLevelShowsIt) {
    struct Case {
        game::PictureSource source;
        int index;
        bool shown;
    };
    const Case cases[] = {{game::PictureSource::Tutorial, 0, true},
                          {game::PictureSource::Gallery, 0, false},
                          {game::PictureSource::Tutorial, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        MainSceneRun game({}, 1, game::PictureChoice{c.source, c.index});
        ASSERT_TRUE(StepUntilTurnable(game));
        EXPECT_EQ(ShowsWithin(game, 3), c.shown);
    }
}
