/*
 * Plays the main scene with a gallery level open and checks the ad and rating flows end to end. Ad
 * callbacks are sent by hand through a scripted service, and opened addresses land in a recorder.
 * Most steps go through real taps or the Back key, then run frames until the popup animations
 * settle, because the checks read the settled state.
 */
#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "game/ads/AdmobBackground.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Rate.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/ui/GameScreen.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/RecordingAddressOpener.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AdFormat;
using engine::GameObject;
using testing_support::MainSceneRun;
using testing_support::ScriptedAdvertising;
using Callback = ScriptedAdvertising::Callback;

namespace {

// The main scene with a gallery level open at once, as a player who has been through the tutorial finds it.
struct AdsInTheGame : ::testing::Test {
    MainSceneRun game{{}, 1, game::PictureChoice{game::PictureSource::Gallery, 3}};
    // Members initialise in declaration order, so the recorder is installed after the scene has
    // been constructed.
    testing_support::RecordingAddressOpener& opener = testing_support::RecordingAddressOpener::Install();

    // Waits first for the game panel, then up to 600 frames for rotation to be enabled, so a test
    // body starts with a level that accepts input. EXPECT is used because ASSERT returns from its
    // function, which a constructor does not allow.
    AdsInTheGame() {
        EXPECT_TRUE(game.StepUntilShown(game::UIController::Instance().gamePanel));
        EXPECT_TRUE(
            game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    }

    // A panel still playing "Show" or "Hide" does not count as open, so run enough frames before
    // asking.
    static bool Open(const engine::Ref<engine::Animator>& panel) {
        return panel->gameObject()->activeSelf() && !panel->playing();
    }

    // The panel must have a child of that name, since the result of Find is used without a check.
    static GameObject& Child(const engine::Ref<engine::Animator>& panel, const char* name) {
        return *panel->transform()->Find(name)->gameObject();
    }

    void TapTheCloud() { testing_support::TapAt(game.run, testing_support::ScreenMiddle()); }
};

} // namespace

TEST_F(AdsInTheGame, TheFacadeStartsWithTheIdsOfTheSettings) {
    EXPECT_EQ(game.ads.initializations(), std::vector<std::string>{game.settings.adAppId.value()});
    EXPECT_EQ(game.ads.newest(AdFormat::Banner).sender.adUnitId, game.settings.adUnitIdBanner);
    EXPECT_EQ(game.ads.newest(AdFormat::Interstitial).sender.adUnitId, game.settings.adUnitIdInterstitial);
    EXPECT_EQ(game.ads.newest(AdFormat::Rewarded).sender.adUnitId, game.settings.adUnitIdRewarded);
    for (const engine::LogLine& line : game.run.log().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
}

// The ad is loaded before the hint is requested, so the tap on the hint button both shows the ad
// and opens the pending popup. The reward then swaps that popup for the granted one and runs the
// hint.
TEST_F(AdsInTheGame, AHintIsPaidForWithARewardedAdThroughThePopups) {
    game.ads.Send(AdFormat::Rewarded, Callback::Loaded);
    TapTheCloud();
    game::GameScreen& screen = game::GameScreen::Instance();
    ASSERT_TRUE(game.run.StepUntil([&] { return screen.hintOffered; }, 700));
    game.Tap(*screen.hintButton->gameObject());
    EXPECT_EQ(game.ads.newest(AdFormat::Rewarded).shows, 1);
    game::AdsManager& ads = game::AdsManager::Instance();
    EXPECT_TRUE(Open(ads.pendingPanel)) << "under the ad, until it pays out";

    // Read before the reward is sent, as the hint changes this rotation.
    const engine::Quaternion before = game::PictureRotate::Instance().transform()->rotation();
    game.ads.Send(AdFormat::Rewarded, Callback::Rewarded);
    game.run.Step(60);
    EXPECT_FALSE(ads.pendingPanel->gameObject()->activeSelf()) << "its \"Hide\" ends by closing it";
    EXPECT_TRUE(Open(ads.grantedPanel));
    EXPECT_NE(game::PictureRotate::Instance().transform()->rotation(), before) << "the hint turns the cloud";
    EXPECT_FALSE(screen.hintOffered);

    game.Tap(Child(ads.grantedPanel, "Done"));
    EXPECT_FALSE(ads.grantedPanel->gameObject()->activeSelf());
}

// No Loaded callback is sent here, so the request opens the popup alone and closing it must not
// run the reward.
TEST_F(AdsInTheGame, ThePendingPopupClosesWithItsButtonWhenNoAdPlayed) {
    bool rewarded = false;
    game::AdsManager::ShowRewarded([&] { rewarded = true; });
    game.run.Step(60);
    game::AdsManager& ads = game::AdsManager::Instance();
    ASSERT_TRUE(Open(ads.pendingPanel));
    game.Tap(Child(ads.pendingPanel, "Close"));
    EXPECT_FALSE(ads.pendingPanel->gameObject()->activeSelf());
    EXPECT_FALSE(rewarded);
}

// One press must do one thing: the first Back only closes the popup, and the second, with no popup
// left, leaves the level.
TEST_F(AdsInTheGame, TheBackKeyClosesAnOpenPopupBeforeItLeavesTheScreenUnderIt) {
    game::AdsManager::ShowRewarded({});
    game.run.Step(60);
    game::AdsManager& ads = game::AdsManager::Instance();
    ASSERT_TRUE(Open(ads.pendingPanel));
    engine::Input::PressKey(engine::Key::Back);
    game.run.Step(60);
    EXPECT_FALSE(ads.pendingPanel->gameObject()->activeSelf());
    EXPECT_TRUE(game::GameScreen::Instance().inGame) << "the level is still on";

    engine::Input::PressKey(engine::Key::Back);
    game.run.Step(90);
    EXPECT_FALSE(game::GameScreen::Instance().inGame);
}

TEST_F(AdsInTheGame, RatingOpensTheStorePageOfTheSettings) {
    game::UIController& ui = game::UIController::Instance();
    ui.ShowPanel(*ui.ratePanel);
    // The tap has to wait until the panel is shown.
    ASSERT_TRUE(game.StepUntilShown(ui.ratePanel));
    game.Tap(*ui.ratePanel->gameObject()->GetComponent<game::Rate>()->rateButton->gameObject());
    EXPECT_EQ(opener.opened, std::vector<std::string>{game.settings.storeUrl.value()});
    EXPECT_EQ(ui.ratePanel->Group().alpha, 0);
}
