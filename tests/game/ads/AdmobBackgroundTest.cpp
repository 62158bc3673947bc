/*
 * Tests the ad facade against a scripted service that records each ad's requests, shows and
 * release and sends callbacks from a thread of its own. A test wakes the facade, sends callbacks,
 * steps frames so that they are raised as events on the main thread, and then reads the service's
 * counts or the events seen. Start-up runs on the wake, so ids and the banner switch have to be
 * set before the object becomes active. Reloads and timeouts depend on simulated time, which
 * passes as frames are stepped.
 */
#include "game/ads/AdmobBackground.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using engine::AdFormat;
using engine::AdSender;
using game::AdmobBackground;
using testing_support::ScriptedAdvertising;
using Callback = ScriptedAdvertising::Callback;

namespace {

// A headless run with the scripted service and a facade on an object of its own, given its ids before it
// wakes.
struct Facade : ::testing::Test {
    // Members are built in this order: the engine has to be running before the service is
    // installed and the object created.
    testing_support::TestEngine run;
    ScriptedAdvertising& service = ScriptedAdvertising::Install();
    engine::GameObject* object = engine::GameObject::Create("Ads");
    AdmobBackground* ads = nullptr;

    // While the object is inactive, a component added to it does not wake, which gives Wake time
    // to fill in the fields.
    Facade() { object->SetActive(false); }

    // Call it at most once per test, since it adds a component. Start-up has run by the time it
    // returns, so the first requests are already made.
    AdmobBackground& Wake(bool bannerEnabled = true) {
        ads = object->AddComponent<AdmobBackground>();
        ads->appId = "app";
        ads->adUnitIdInterstitial = "interstitial";
        ads->adUnitIdRewarded = "rewarded";
        ads->adUnitIdBanner = "banner";
        ads->bannerEnabled = bannerEnabled;
        object->SetActive(true);
        return *ads;
    }

    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, as the cast alone
    // would drop one whenever the product falls just under a whole number.
    void StepSeconds(float seconds) { run.Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Sums over the ads of a format, so it counts right whether a new request goes to the same ad
    // or to a new one.
    int Requests(AdFormat format) const {
        int requests = 0;
        for (const ScriptedAdvertising::Ad& ad : service.ads(format)) {
            requests += ad.requests;
        }
        return requests;
    }
};

// Counts the raisings of every facade event, with the thread each was raised on.
struct EventCounts {
    struct Raised {
        std::string event;
        AdSender sender;
        std::thread::id thread;
    };
    std::vector<Raised> raised;

    // A template because the events carry different argument types, which the listener ignores. It
    // captures this, so the EventCounts must stay alive and in place for as long as the facade can
    // raise events.
    template <class EventType> void Watch(EventType& event, std::string name) {
        event.AddListener([this, name](const AdSender& sender, const auto&) {
            raised.push_back({name, sender, std::this_thread::get_id()});
        });
    }

    void WatchAll(AdmobBackground& ads) {
        Watch(ads.BannerLoaded(), "BannerLoaded");
        Watch(ads.BannerFailedToLoad(), "BannerFailedToLoad");
        Watch(ads.BannerOpening(), "BannerOpening");
        Watch(ads.BannerClosed(), "BannerClosed");
        Watch(ads.BannerLeavingApplication(), "BannerLeavingApplication");
        Watch(ads.InterstitialLoaded(), "InterstitialLoaded");
        Watch(ads.InterstitialFailedToLoad(), "InterstitialFailedToLoad");
        Watch(ads.InterstitialOpening(), "InterstitialOpening");
        Watch(ads.InterstitialClosed(), "InterstitialClosed");
        Watch(ads.InterstitialLeavingApplication(), "InterstitialLeavingApplication");
        Watch(ads.RewardedLoaded(), "RewardedLoaded");
        Watch(ads.RewardedFailedToLoad(), "RewardedFailedToLoad");
        Watch(ads.RewardedOpening(), "RewardedOpening");
        Watch(ads.RewardedStarted(), "RewardedStarted");
        Watch(ads.RewardEarned(), "RewardEarned");
        Watch(ads.RewardedClosed(), "RewardedClosed");
        Watch(ads.RewardedLeavingApplication(), "RewardedLeavingApplication");
    }

    // Names in the order the events were raised, so a comparison checks order and repeats as well
    // as presence.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const Raised& event : raised) {
            found.push_back(event.event);
        }
        return found;
    }
};

// Pairs a callback of the service with the name WatchAll records for the event it should come out
// as; the two spellings have to match.
struct Forwarding {
    AdFormat format;
    Callback callback;
    const char* event;
};

// A row for each of the 17 events that WatchAll listens to: five for the banner, five for the
// interstitial and seven for the rewarded video. An event added to the facade needs an entry in
// both places.
const Forwarding EveryCallback[] = {
    {AdFormat::Banner, Callback::Loaded, "BannerLoaded"},
    {AdFormat::Banner, Callback::FailedToLoad, "BannerFailedToLoad"},
    {AdFormat::Banner, Callback::Opening, "BannerOpening"},
    {AdFormat::Banner, Callback::Closed, "BannerClosed"},
    {AdFormat::Banner, Callback::LeavingApplication, "BannerLeavingApplication"},
    {AdFormat::Interstitial, Callback::Loaded, "InterstitialLoaded"},
    {AdFormat::Interstitial, Callback::FailedToLoad, "InterstitialFailedToLoad"},
    {AdFormat::Interstitial, Callback::Opening, "InterstitialOpening"},
    {AdFormat::Interstitial, Callback::Closed, "InterstitialClosed"},
    {AdFormat::Interstitial, Callback::LeavingApplication, "InterstitialLeavingApplication"},
    {AdFormat::Rewarded, Callback::Loaded, "RewardedLoaded"},
    {AdFormat::Rewarded, Callback::FailedToLoad, "RewardedFailedToLoad"},
    {AdFormat::Rewarded, Callback::Opening, "RewardedOpening"},
    {AdFormat::Rewarded, Callback::Started, "RewardedStarted"},
    {AdFormat::Rewarded, Callback::Rewarded, "RewardEarned"},
    {AdFormat::Rewarded, Callback::Closed, "RewardedClosed"},
    {AdFormat::Rewarded, Callback::LeavingApplication, "RewardedLeavingApplication"},
};

} // namespace

TEST(FacadeStartUp, RunsOnceWhetherInstanceOrTheWakeComesFirst) {
    for (const bool instanceFirst : {true, false}) {
        SCOPED_TRACE(instanceFirst ? "Instance first" : "wake first");
        testing_support::TestEngine run;
        ScriptedAdvertising& service = ScriptedAdvertising::Install();
        engine::Lifecycle& lifecycle = engine::World::Current().lifecycle();
        if (instanceFirst) {
            // Has to come before the component is added, because adding one to an active object
            // wakes it at once. With activation held, Instance() is what starts the facade.
            lifecycle.HoldActivation();
        }
        engine::GameObject* object = engine::GameObject::Create("Ads");
        auto* facade = object->AddComponent<AdmobBackground>();
        // Already started when the wake was free to run, not yet when it was held.
        EXPECT_EQ(facade->started(), !instanceFirst);
        EXPECT_EQ(&AdmobBackground::Instance(), facade);
        EXPECT_TRUE(facade->started());
        if (instanceFirst) {
            lifecycle.ReleaseActivation();
            // Delivers the wake that was held back. The facade has been started through Instance()
            // by now, so this must not start it again.
            lifecycle.RefreshTree(*object);
        }
        // Gives a second start-up two frames to show up in the counts below.
        run.Step(2);

        EXPECT_EQ(service.initializations().size(), 1u);
        EXPECT_EQ(service.ads(AdFormat::Banner).size(), 1u);
        EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 1u);
        EXPECT_EQ(service.newest(AdFormat::Rewarded).requests, 1);
        EXPECT_EQ(object->scene(), &engine::World::Current().persistentScene()) << "it survives scene loads";
    }
}

TEST_F(Facade, EveryEmptyIdIsReportedInOrderAndStartUpGoesOn) {
    // The object is made active first, so the component wakes as soon as it is added, while its
    // ids are still empty. Wake does the reverse.
    object->SetActive(true);
    ads = object->AddComponent<AdmobBackground>();

    EXPECT_EQ(run.log().Messages(),
              (std::vector<std::string>{"appId is empty", "adUnitIdInterstitial is empty",
                                        "adUnitIdRewarded is empty", "adUnitIdBanner is empty"}));
    EXPECT_TRUE(ads->started());
    EXPECT_EQ(service.initializations(), std::vector<std::string>{""});
    service.Send(AdFormat::Interstitial, Callback::FailedToLoad);
    // Slightly over a second, so that one reload check is sure to fall within it.
    StepSeconds(1.1f);
    EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 2u) << "the reload routine runs";
}

TEST_F(Facade, EveryCallbackIsRaisedAsItsEventOnTheMainThreadInALaterFrame) {
    AdmobBackground& facade = Wake();
    EventCounts events;
    events.WatchAll(facade);
    // The loop steps 17 frames, under a third of a second, so no reload check comes in between to
    // replace the interstitial that just failed.
    for (const Forwarding& forwarding : EveryCallback) {
        SCOPED_TRACE(forwarding.event);
        events.raised.clear();
        service.Send(forwarding.format, forwarding.callback);
        // Send has handed the callback over by now, but the event waits for the next frame.
        EXPECT_TRUE(events.raised.empty()) << "nothing is raised on the service's thread";
        run.Step();
        // Asserted, not just expected, because the lines below index the first entry.
        ASSERT_EQ(events.names(), std::vector<std::string>{forwarding.event});
        EXPECT_EQ(events.raised[0].sender, service.newest(forwarding.format).sender);
        EXPECT_EQ(events.raised[0].thread, std::this_thread::get_id());
    }
    EXPECT_NE(service.callbackThread(), std::this_thread::get_id());
}

TEST_F(Facade, TheEventsCarryTheServicesArguments) {
    AdmobBackground& facade = Wake();
    std::vector<std::string> seen;
    facade.InterstitialFailedToLoad().AddListener(
        [&](const AdSender&, const engine::AdFailedToLoadEventArgs& args) { seen.push_back(args.message); });
    facade.RewardEarned().AddListener([&](const AdSender&, const engine::Reward& reward) {
        // The cast to int prints the amount without decimals, as "coins 2".
        seen.push_back(reward.type + " " + std::to_string(static_cast<int>(reward.amount)));
    });
    service.Send(AdFormat::Interstitial, Callback::FailedToLoad);
    service.Send(AdFormat::Rewarded, Callback::Rewarded);
    run.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{ScriptedAdvertising::FailureMessage, "coins 2"}));
}

TEST_F(Facade, WithoutTheBannerNoBannerIsMadeOrRaisedAndTheDestroyHookReleasesTheInterstitial) {
    AdmobBackground& facade = Wake(false);
    EventCounts events;
    events.WatchAll(facade);
    EXPECT_TRUE(service.ads(AdFormat::Banner).empty());
    // The facade's own banner handle stays empty, in agreement with the service having made none.
    EXPECT_FALSE(facade.banner);
    for (const Forwarding& forwarding : EveryCallback) {
        // Without a banner there is no ad for its callbacks to come from, so those rows are
        // skipped.
        if (forwarding.format != AdFormat::Banner) {
            service.Send(forwarding.format, forwarding.callback);
        }
    }
    // Long enough to pass reload checks too, which must not bring up a banner either.
    StepSeconds(2);
    for (const std::string& name : events.names()) {
        EXPECT_FALSE(name.starts_with("Banner")) << name;
    }

    engine::Destroy(object);
    // Destroy takes effect in the course of a frame, so the release is looked for after a step.
    run.Step();
    EXPECT_TRUE(service.newest(AdFormat::Interstitial).released);
    EXPECT_TRUE(service.ads(AdFormat::Banner).empty());
}

TEST_F(Facade, CallbacksOnTheirWayWhenTheFacadeGoesAreDropped) {
    Wake();
    // The reward is on its way but no frame has raised it when the object is destroyed, so the
    // frames that follow meet a callback whose facade is gone.
    service.Send(AdFormat::Rewarded, Callback::Rewarded);
    engine::Destroy(object);
    run.Step(2);
    EXPECT_TRUE(service.newest(AdFormat::Banner).released);
    EXPECT_TRUE(service.newest(AdFormat::Interstitial).released);
    // The facade releases the banner and interstitial it made, but leaves the rewarded video,
    // which is not its to release.
    EXPECT_FALSE(service.newest(AdFormat::Rewarded).released) << "the rewarded video is the service's";
}

TEST_F(Facade, ShowingWithNothingLoadedShowsNothing) {
    AdmobBackground& facade = Wake();
    facade.ShowInterstitialAd();
    facade.ShowRewardedAd();
    EXPECT_FALSE(facade.IsRewardedAdLoaded());
    EXPECT_EQ(service.newest(AdFormat::Interstitial).shows, 0);
    EXPECT_EQ(service.newest(AdFormat::Rewarded).shows, 0);

    service.Send(AdFormat::Rewarded, Callback::Loaded);
    // True without a step in between: the loaded state does not wait for the event to be raised.
    EXPECT_TRUE(facade.IsRewardedAdLoaded());
    facade.ShowRewardedAd();
    EXPECT_EQ(service.newest(AdFormat::Rewarded).shows, 1);
    // Showing uses the video up, so another has to load before the next show.
    EXPECT_FALSE(facade.IsRewardedAdLoaded());
}

// A slow network: a request is given its time, one at a time, instead of being replaced every second, and
// only one lost for longer than requestTimeout is made again.
TEST_F(Facade, ARequestInFlightIsNotReplacedUntilItCountsAsLost) {
    AdmobBackground& facade = Wake();
    // Five reload checks have passed by now, and an unanswered request keeps them from making
    // another.
    StepSeconds(5.5f);
    EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 1u);
    EXPECT_EQ(Requests(AdFormat::Rewarded), 1);

    // Brings the total to 31.5 s. The first requests, made on the wake, are past the 30 s limit,
    // while their replacements are at most a second or two old.
    StepSeconds(26);
    EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 2u) << "lost after 30 s";
    EXPECT_TRUE(service.ads(AdFormat::Interstitial)[0].released) << "the replaced object is released";
    EXPECT_EQ(Requests(AdFormat::Rewarded), 2);

    EventCounts events;
    events.WatchAll(facade);
    service.Send(AdFormat::Interstitial, Callback::Loaded);
    service.Send(AdFormat::Rewarded, Callback::Loaded);
    // Checks go on during these five seconds, but a loaded ad needs no request, so the counts stay
    // at two.
    StepSeconds(5);
    EXPECT_EQ(events.names(), (std::vector<std::string>{"InterstitialLoaded", "RewardedLoaded"}))
        << "the new object's callbacks are forwarded too";
    EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 2u);
    EXPECT_EQ(Requests(AdFormat::Rewarded), 2);
    facade.ShowInterstitialAd();
    // The newest ad is the replacement, so the facade shows that one and not the object it
    // released.
    EXPECT_EQ(service.newest(AdFormat::Interstitial).shows, 1);
}

TEST_F(Facade, OfflineEachKindIsRequestedAgainOnceASecondAfterItFails) {
    // Set before the wake so that the very first requests fail as well.
    service.SetOffline(true);
    Wake();
    StepSeconds(5.5f);
    const std::vector<ScriptedAdvertising::Ad> interstitials = service.ads(AdFormat::Interstitial);
    // One request on the wake and one at each of the checks after 1, 2, 3, 4 and 5 seconds make
    // six.
    EXPECT_EQ(interstitials.size(), 6u);
    // Stops before the last ad, which is the one the facade still holds. Writing i + 1 on the left
    // avoids size() - 1, which would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < interstitials.size(); ++i) {
        EXPECT_TRUE(interstitials[i].released) << i;
    }
    EXPECT_EQ(Requests(AdFormat::Rewarded), 6);
    EXPECT_EQ(service.newest(AdFormat::Banner).requests, 1) << "the banner is never requested again";
}

TEST_F(Facade, AShownInterstitialIsReplacedAtTheNextCheck) {
    AdmobBackground& facade = Wake();
    EventCounts events;
    events.WatchAll(facade);
    service.Send(AdFormat::Interstitial, Callback::Loaded);
    StepSeconds(2);
    EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 1u) << "loaded: nothing to request";

    facade.ShowInterstitialAd();
    service.Send(AdFormat::Interstitial, Callback::Opening);
    service.Send(AdFormat::Interstitial, Callback::Closed);
    // Covers the next check and no more than is needed: the request it makes is then in flight, so
    // the count stops at two.
    StepSeconds(1.1f);
    EXPECT_EQ(service.ads(AdFormat::Interstitial).size(), 2u);
    EXPECT_EQ(service.newest(AdFormat::Interstitial).requests, 1);
    EXPECT_EQ(events.names(),
              (std::vector<std::string>{"InterstitialLoaded", "InterstitialOpening", "InterstitialClosed"}));
}
