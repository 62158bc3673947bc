/*
 * Checks how AdsManager ties a rewarded request to its two popups, using a scripted service and
 * bare panels. A request goes to the service and opens the pending panel; a reward hides that
 * panel, opens the granted one and runs the stored callback. The tests mostly read which clip was
 * triggered instead of waiting for it to finish, so few frames are run. The interstitial and
 * readiness calls are covered at the end.
 */
#include "game/ads/AdsManager.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdmobBackground.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AdFormat;
using engine::Animator;
using engine::GameObject;
using engine::Vector3;
using game::AdmobBackground;
using game::AdsManager;
using testing_support::ScriptedAdvertising;
using Callback = ScriptedAdvertising::Callback;

namespace {

// A panel whose "Show" and "Hide" clips last long enough to read which one was triggered last. It starts
// closed, at rest scale, as the scene leaves it.
Animator* AddPanel(const char* name, bool withClose) {
    GameObject* panel = GameObject::Create(name);
    panel->AddComponent<engine::CanvasGroup>();
    auto* animator = panel->AddComponent<Animator>();
    for (const char* clip : {"Show", "Hide"}) {
        animator->clips.push_back({clip, {engine::AnimationTrack::Alpha("", std::nullopt, 0, 60)}});
    }
    if (withClose) {
        // The manager finds the button by this child name; without it the panel is reported in the
        // log.
        GameObject* close = GameObject::Create("Close");
        close->transform()->SetParent(panel->transform());
        close->AddComponent<engine::Button>();
    }
    panel->SetActive(false);
    return animator;
}

// The scripted service, the facade and an AdsManager with both panels in use.
struct RewardedOffers : ::testing::Test {
    // Declaration order matters: the engine and the scripted service are constructed before the
    // panels and the manager.
    testing_support::TestEngine run;
    ScriptedAdvertising& service = ScriptedAdvertising::Install();
    Animator* pending = AddPanel("Pending", true);
    Animator* granted = AddPanel("Granted", false);
    AdsManager* manager = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    std::vector<std::string> rewards;

    // The log is cleared first, so messages from the setup do not mix with those a test looks for.
    // The last call is made for its effect alone: it resolves the facade before a test sends its
    // first callback.
    RewardedOffers() {
        run.log().Clear();
        manager->usePendingPanel = true;
        manager->pendingPanel = pending;
        manager->useGrantedPanel = true;
        manager->grantedPanel = granted;
        AdmobBackground::Instance();
    }

    std::function<void()> Reward(std::string name) {
        // The name is copied into the callback, but the list is reached through the fixture, so
        // the callback must not run after the fixture is gone.
        return [this, name] { rewards.push_back(name); };
    }

    // Sends the reward and runs one frame, so the checks that follow see its effects.
    void EarnReward() {
        service.Send(AdFormat::Rewarded, Callback::Rewarded);
        run.Step();
    }

    engine::Button& close() const {
        return *pending->transform()->Find("Close")->gameObject()->GetComponent<engine::Button>();
    }

    // Recognises a panel that has just been opened: active, stretched to the scale 1.6 by 0.5, and
    // playing "Show". The clips of AddPanel only change alpha, so that starting scale stays
    // readable.
    static bool Opened(const Animator& panel) {
        return panel.gameObject()->activeSelf() &&
               panel.transform()->localScale() == Vector3{1.6f, 0.5f, 1} && panel.playingClip() == "Show";
    }
};

} // namespace

TEST_F(RewardedOffers, ARequestWithNoAdLoadedOpensThePendingPanelUntilItsCloseButton) {
    AdsManager::ShowRewarded(Reward("hint"));
    EXPECT_TRUE(Opened(*pending));
    EXPECT_EQ(service.newest(AdFormat::Rewarded).shows, 0) << "nothing loaded to show";
    EXPECT_TRUE(rewards.empty());

    // Invoking the event presses the button without a tap. No frame runs afterwards, so "Hide" has
    // only been triggered and the object is still active.
    close().onClick.Invoke();
    EXPECT_EQ(pending->playingClip(), "Hide");
    EXPECT_TRUE(pending->gameObject()->activeSelf()) << "only the animation may close it";
    EXPECT_FALSE(granted->gameObject()->activeSelf());
}

// A new request replaces the stored callback, and a reward does not clear it. After "first" and
// "second" are requested, the first reward adds "second", and another reward with no new request
// adds "second" again.
TEST_F(RewardedOffers, OnlyTheLatestRequestsRewardRunsForEveryRewardFromThenOn) {
    service.Send(AdFormat::Rewarded, Callback::Loaded);
    AdsManager::ShowRewarded(Reward("first"));
    EXPECT_EQ(service.newest(AdFormat::Rewarded).shows, 1);
    AdsManager::ShowRewarded(Reward("second"));
    EarnReward();
    EXPECT_EQ(rewards, std::vector<std::string>{"second"});
    EXPECT_EQ(pending->playingClip(), "Hide");
    EXPECT_TRUE(Opened(*granted));

    EarnReward();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(rewards, (std::vector<std::string>{"second", "second"}));
}

// Requests must not pile up listeners on the button, or one press would close the panel several
// times over.
TEST_F(RewardedOffers, EachRequestLeavesTheCloseButtonOneListener) {
    for (int i = 0; i < 3; ++i) {
        AdsManager::ShowRewarded(Reward("hint"));
    }
    EXPECT_EQ(close().onClick.listenerCount(), 1);
}

// The panel is switched off by hand to stand for a player who closed it early. The reward must not
// bring it back, yet it still opens the granted panel and runs the callback.
TEST_F(RewardedOffers, ARewardWhileThePendingPanelIsClosedStillGrantsAndRuns) {
    AdsManager::ShowRewarded(Reward("picture"));
    pending->gameObject()->SetActive(false);
    EarnReward();
    EXPECT_FALSE(pending->gameObject()->activeSelf());
    EXPECT_TRUE(Opened(*granted));
    EXPECT_EQ(rewards, std::vector<std::string>{"picture"});
}

// The reward has to cope with an empty callback: both panels change as usual and nothing is
// called.
TEST_F(RewardedOffers, ARewardWithoutACallbackStillClosesAndGrants) {
    AdsManager::ShowRewarded({});
    EarnReward();
    EXPECT_EQ(pending->playingClip(), "Hide");
    EXPECT_TRUE(Opened(*granted));
}

// With both flags off the panels stay inactive throughout, while the ad is still shown and the
// callback still runs.
TEST_F(RewardedOffers, WithBothPanelsOffARequestOnlyShowsTheAdAndARewardOnlyRuns) {
    manager->usePendingPanel = false;
    manager->useGrantedPanel = false;
    service.Send(AdFormat::Rewarded, Callback::Loaded);
    AdsManager::ShowRewarded(Reward("hint"));
    EXPECT_EQ(service.newest(AdFormat::Rewarded).shows, 1);
    EarnReward();
    EXPECT_EQ(rewards, std::vector<std::string>{"hint"});
    EXPECT_FALSE(pending->gameObject()->activeSelf());
    EXPECT_FALSE(granted->gameObject()->activeSelf());
}

// The missing button is logged with the panel's name, and the request stays valid: the reward
// still runs its callback.
TEST_F(RewardedOffers, APendingPanelWithoutACloseButtonIsReported) {
    manager->pendingPanel = AddPanel("Bare", false);
    AdsManager::ShowRewarded(Reward("hint"));
    EXPECT_TRUE(run.log().Contains(
        "AdsManager: the pending panel 'Bare' has no child \"Close\" with a button; it can only close with a "
        "reward"));
    EarnReward();
    EXPECT_EQ(rewards, std::vector<std::string>{"hint"});
}

// Passing frames change nothing; only the Loaded callback makes the ad ready.
TEST_F(RewardedOffers, TheRewardedAdIsReadyOnlyOnceTheServiceHasLoadedOne) {
    EXPECT_FALSE(AdsManager::IsRewardedReady());
    run.Step(120);
    EXPECT_FALSE(AdsManager::IsRewardedReady());
    service.Send(AdFormat::Rewarded, Callback::Loaded);
    EXPECT_TRUE(AdsManager::IsRewardedReady());
}

TEST_F(RewardedOffers, ShowInterstitialShowsEveryTimeALoadedAdIsThere) {
    AdsManager::ShowInterstitial();
    EXPECT_EQ(service.newest(AdFormat::Interstitial).shows, 0) << "not loaded";
    for (int i = 0; i < 2; ++i) {
        // The ad is marked as loaded again before each call, so two calls give two shows, and the
        // earlier call without a loaded ad adds none.
        service.SetLoaded(AdFormat::Interstitial, true);
        AdsManager::ShowInterstitial();
    }
    EXPECT_EQ(service.newest(AdFormat::Interstitial).shows, 2) << "no pacing here";
}
