/*
 * Checks how presses on the game panel drive the hint timer and how the rewarded hint offer comes,
 * is taken and starts over. The first test works on a bare GameScreen and looks at the press flags
 * alone. The HintOffer tests begin in a level already entered, tap, and step frames until
 * hintOffered turns true, while the scripted service decides when an ad is ready and when a reward
 * is earned. An offer needs both a timer past hintDelay and a ready ad. Time is counted in frames
 * of 1/60 s, so the 10 s of hintDelay are 600 frames.
 */
#include "game/ui/GameScreen.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdmobBackground.h"
#include "tests/support/GameplayScene.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

using game::GameScreen;
using game::OutcomeKind;
using testing_support::ScriptedAdvertising;

TEST(GameScreenPresses, CountOnlyWhileALevelIsBeingPlayed) {
    testing_support::TestEngine run;
    GameScreen& screen = GameScreen::Instance();
    // A value other than 0 tells an ignored press, which leaves 3, from one that counts, which
    // sets 0.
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

    // The press is taken while inGame is true and the level ends before the release, so pressed
    // can stay true only because the release was ignored.
    screen.OnPanelPressed();
    screen.inGame = false;
    screen.OnPanelReleased();
    EXPECT_TRUE(screen.pressed) << "a release outside a level is ignored too";
}

namespace {

// The gameplay scene with a game screen whose HUD and hint offer are groups on the game panel, the hint
// button inside the offer, and the facade on the scripted service. A level is being played, with rotation
// on, from the first frame.
struct HintOffer : ::testing::Test {
    testing_support::GameplayScene scene;
    // Members are initialised in declaration order, so the scene exists first and the scripted
    // service is installed before the constructor body creates the facade.
    ScriptedAdvertising& service = ScriptedAdvertising::Install();
    GameScreen* screen = nullptr;
    engine::Button* hintButton = nullptr;

    HintOffer() {
        engine::GameObject* object = engine::GameObject::Create("GameScreen");
        // Inactive while its fields are filled, so that GameScreen wakes with its groups and
        // button already set.
        object->SetActive(false);
        screen = object->AddComponent<GameScreen>();
        screen->hudGroup = Group("Hud", scene.ui->gamePanel->transform());
        screen->hintOffer = Group("HintOffer", scene.ui->gamePanel->transform());
        engine::GameObject* button = engine::GameObject::Create("Hint");
        button->transform()->SetParent(screen->hintOffer->transform());
        hintButton = button->AddComponent<engine::Button>();
        screen->hintButton = hintButton;
        object->SetActive(true);
        game::AdmobBackground::Instance();
        scene.EnableRotationWithoutPicture();
        screen->EnterGame(OutcomeKind::Gallery);
        scene.run.Step(60);
    }

    static game::CanvasGroupAnimation* Group(const char* name, engine::Transform* parent) {
        engine::GameObject* group = engine::GameObject::Create(name);
        group->transform()->SetParent(parent);
        group->AddComponent<engine::CanvasGroup>()->alpha = 0;
        return group->AddComponent<game::CanvasGroupAnimation>();
    }

    void Tap() {
        screen->OnPanelPressed();
        screen->OnPanelReleased();
    }

    // Steps until the offer is made; the frames it took, or -1 when it was not made within the limit.
    int FramesUntilOffered(int limit) {
        // The check follows the step, so an offer made in the very next frame gives 1.
        for (int frame = 1; frame <= limit; ++frame) {
            scene.run.Step();
            if (screen->hintOffered) {
                return frame;
            }
        }
        return -1;
    }

    // Steps as the frame loop does after an event: a frame, then a frame when one is asked for or something
    // is due by then, else a sleep to the earliest time due. The frames it took until the offer was made, or
    // -1 when it was not made or nothing was due.
    int SleepingFramesUntilOffered(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            // The time due is measured on the unscaled clock. With frames of 1/60 s, something due
            // in 0.01 s is met by an ordinary step, while something due in 5 s takes one
            // StepAfterSleep and still counts as a single frame.
            const std::optional<double> due = engine::FrameDemand::nextDue();
            const double sleep = due ? *due - engine::Time::unscaledTimeAsDouble() : 0;
            if (frame == 1 || engine::FrameDemand::nextFrameNeeded() ||
                (due && sleep <= scene.run.frameSeconds)) {
                scene.run.Step();
            } else if (due) {
                scene.run.engine().StepAfterSleep(static_cast<float>(sleep), scene.run.frameSeconds);
            } else {
                return -1;
            }
            if (screen->hintOffered) {
                return frame;
            }
        }
        return -1;
    }

    void EarnReward() {
        service.Send(engine::AdFormat::Rewarded, ScriptedAdvertising::Callback::Rewarded);
        scene.run.Step();
    }

    float hudAlpha() const { return screen->hudGroup->Group().alpha; }
};

} // namespace

TEST_F(HintOffer, ComesHintDelayAfterTheFirstPressWithTheHudFadingAtTheSameMoment) {
    service.Send(engine::AdFormat::Rewarded, ScriptedAdvertising::Callback::Loaded);
    Tap();
    // 300 frames are 5 s, half of hintDelay. If the second tap restarted the timer, the offer
    // would be 600 frames away and the limit of 310 would give -1.
    scene.run.Step(300);
    Tap();
    EXPECT_EQ(FramesUntilOffered(310), 300) << "later presses do not reset the timer; above 10 s, in 60ths";
    EXPECT_GT(screen->hintTimer, screen->hintDelay);
    EXPECT_TRUE(screen->hintOffer->Group().interactable);
    EXPECT_TRUE(screen->hintOffer->Group().blocksRaycasts);
    scene.run.Step();
    EXPECT_GT(screen->hintOffer->Group().alpha, 0);
    EXPECT_LT(hudAlpha(), 1) << "the HUD fades out as the offer fades in";
}

// A level nobody touches sleeps between the HUD's fade and the offer, and each comes on time.
TEST_F(HintOffer, ComesOnTimeWhenTheLoopSleepsAndTheHudShowsBeforeIt) {
    service.Send(engine::AdFormat::Rewarded, ScriptedAdvertising::Callback::Loaded);
    Tap();
    const double tapped = engine::Time::timeAsDouble();
    const int frames = SleepingFramesUntilOffered(300);
    ASSERT_GT(frames, 0) << "nothing was due: the loop would have slept through the offer";
    // Stepping through the whole 10 s would take about 600 frames, so a count below 120 shows that
    // the wait was slept through.
    EXPECT_LT(frames, 120) << "the loop would not have slept";
    EXPECT_NEAR(engine::Time::timeAsDouble() - tapped, screen->hintDelay, 2 * scene.run.frameSeconds);
    EXPECT_GT(hudAlpha(), 0.9f) << "the HUD faded in while the player was idle, and fades out with the offer";
}

TEST_F(HintOffer, WaitsForAReadyAdAndComesInTheFrameOneIsReady) {
    Tap();
    // 660 frames are 11 s, a second past hintDelay, so only the missing ad holds the offer back.
    scene.run.Step(660);
    EXPECT_FALSE(screen->hintOffered);
    EXPECT_EQ(screen->hintOffer->Group().alpha, 0);
    service.SetLoaded(engine::AdFormat::Rewarded, true);
    EXPECT_EQ(FramesUntilOffered(5), 1);
}

TEST_F(HintOffer, TakingItTurnsTheCloudOnTheRewardAndTheNextOfferNeedsAnotherHintDelay) {
    service.Send(engine::AdFormat::Rewarded, ScriptedAdvertising::Callback::Loaded);
    Tap();
    ASSERT_GT(FramesUntilOffered(700), 0);
    hintButton->onClick.Invoke();
    EXPECT_EQ(service.newest(engine::AdFormat::Rewarded).shows, 1);
    scene.run.Step(30);
    EXPECT_TRUE(screen->hintOffered) << "no reward yet: the offer stays";

    const engine::Quaternion before = scene.pictureRoot->rotation();
    EarnReward();
    EXPECT_FALSE(screen->hintOffered);
    EXPECT_LT(screen->hintTimer, 0.1f) << "counting again from 0";
    EXPECT_FALSE(screen->hintOffer->Group().interactable);
    EXPECT_NE(scene.pictureRoot->rotation(), before) << "the hint turns the cloud";

    // The ad is made ready before counting, so the frames measure the timer alone: 10 s at 60
    // frames a second, give or take one.
    service.SetLoaded(engine::AdFormat::Rewarded, true);
    EXPECT_NEAR(FramesUntilOffered(700), 600, 1) << "another hintDelay, counted from the reward's frame";
}

TEST_F(HintOffer, IsNotMadeInATutorialPicture) {
    service.Send(engine::AdFormat::Rewarded, ScriptedAdvertising::Callback::Loaded);
    // The fixture entered a gallery level; the outcome given to the rotation is what rules the
    // offer out. An ad is ready and 700 frames go past the 600 of hintDelay, so neither of those
    // explains the -1.
    scene.rotate->PrepareForPicture(OutcomeKind::Tutorial, nullptr, {});
    Tap();
    EXPECT_EQ(FramesUntilOffered(700), -1);
    EXPECT_GT(hudAlpha(), 0) << "the HUD goes on as without an offer";
}

TEST_F(HintOffer, ARewardEarnedOnceItsLevelHasEndedTurnsNothing) {
    service.Send(engine::AdFormat::Rewarded, ScriptedAdvertising::Callback::Loaded);
    Tap();
    ASSERT_GT(FramesUntilOffered(700), 0);
    hintButton->onClick.Invoke();
    // The level ends between the showing of the ad and its reward. The rotation is read after
    // EndLevel, so a change made by EndLevel itself does not count, and the ten further frames
    // would catch a turn that starts late.
    scene.rotate->EndLevel();
    const engine::Quaternion before = scene.pictureRoot->rotation();
    EarnReward();
    scene.run.Step(10);
    EXPECT_EQ(scene.pictureRoot->rotation(), before);
}
