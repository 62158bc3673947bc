/*
 * Runs the ad facade and AdsManager against the simulated network with real threads, and checks
 * that callbacks arrive on the thread that steps the frames. The fixture listens to the facade's
 * events and records each name and thread id, while the test steps frames until the expected event
 * has been raised.
 */
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/DesktopAdvertising.h"
#include "game/ads/AdmobBackground.h"
#include "game/ads/AdsManager.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

using engine::AdSender;
using game::AdmobBackground;
using namespace std::chrono_literals;

namespace {

// The facade on the simulated network, whose callbacks come from its own thread while the frames run: the
// run under ThreadSanitizer checks that nothing the frames touch is touched from there.
struct OverTheNetwork : ::testing::Test {
    testing_support::TestEngine run;
    AdmobBackground* ads = nullptr;
    std::vector<std::string> raised;
    std::set<std::thread::id> threads;

    OverTheNetwork() {
        // Zero delays and a full fill rate leave the waits below to the hand-over between threads,
        // and the fixed seed keeps runs alike.
        engine::DesktopAdvertisingSettings settings;
        settings.loadLatency = 0ms;
        settings.fillRate = 1;
        settings.showLength = 0ms;
        settings.seed = 3;
        engine::Advertising::SetClient(std::make_unique<engine::DesktopAdvertising>(settings));
        engine::GameObject* object = engine::GameObject::Create("Ads");
        // The object stays inactive until its ids are set, so the facade has them when it is
        // activated. The client is installed before that for the same reason.
        object->SetActive(false);
        ads = object->AddComponent<AdmobBackground>();
        ads->appId = "app";
        ads->adUnitIdInterstitial = "interstitial";
        ads->adUnitIdRewarded = "rewarded";
        ads->adUnitIdBanner = "banner";
        object->SetActive(true);
        Watch(ads->BannerLoaded(), "BannerLoaded");
        Watch(ads->InterstitialLoaded(), "InterstitialLoaded");
        Watch(ads->InterstitialOpening(), "InterstitialOpening");
        Watch(ads->InterstitialClosed(), "InterstitialClosed");
        Watch(ads->RewardedLoaded(), "RewardedLoaded");
        Watch(ads->RewardedOpening(), "RewardedOpening");
        Watch(ads->RewardedStarted(), "RewardedStarted");
        Watch(ads->RewardEarned(), "RewardEarned");
        Watch(ads->RewardedClosed(), "RewardedClosed");
    }

    // The generic second parameter lets one template serve events with different arguments. The
    // containers have no lock: a listener called on the network's thread would add a second id and
    // race with the test.
    template <class EventType> void Watch(EventType& event, std::string name) {
        event.AddListener([this, name](const AdSender&, const auto&) {
            raised.push_back(name);
            threads.insert(std::this_thread::get_id());
        });
    }

    long Count(const std::string& name) const { return std::count(raised.begin(), raised.end(), name); }

    // Steps frames while the network works; the limit only keeps a broken build from hanging.
    bool StepUntilRaised(const std::string& name, long times = 1) {
        // Counts from the start of the run, not from this call, so an event raised earlier
        // succeeds without a step. Each frame sleeps for 1 ms, which makes the limit at least
        // about five seconds.
        for (int frame = 0; frame < 5000 && Count(name) < times; ++frame) {
            run.Step();
            std::this_thread::sleep_for(1ms);
        }
        return Count(name) >= times;
    }
};

} // namespace

TEST_F(OverTheNetwork, EveryCallbackReachesTheListenersOnTheMainThread) {
    ASSERT_TRUE(StepUntilRaised("BannerLoaded"));
    ASSERT_TRUE(StepUntilRaised("InterstitialLoaded"));
    ASSERT_TRUE(StepUntilRaised("RewardedLoaded"));

    bool rewarded = false;
    // The local flag is captured by reference, and it must be set by the time the close is raised.
    game::AdsManager::ShowRewarded([&] { rewarded = true; });
    ASSERT_TRUE(StepUntilRaised("RewardedClosed"));
    EXPECT_TRUE(rewarded) << "watched to its end";

    game::AdsManager::ShowInterstitial();
    ASSERT_TRUE(StepUntilRaised("InterstitialClosed"));
    // The first load was already counted above, so waiting for two means a new ad loaded after the
    // show.
    EXPECT_TRUE(StepUntilRaised("InterstitialLoaded", 2)) << "a fresh one after the show";

    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_FALSE(engine::AdOverlay::Current().fullScreen);
}
