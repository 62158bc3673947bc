/*
 * Plays the game's part towards a simulated ad network: create an ad, set its listener, load,
 * show, then press or go back on the overlay, and compare the callbacks in order. In most tests
 * the network calls back from a thread of its own, so they wait on a locked log; the two that
 * choose the main thread step frames instead, which makes the timing exact. AdOverlay is static
 * state, and through it the tests see and press what a network has put on the screen.
 */
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/AdOverlay.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Collects an ad's callbacks as they arrive, with the thread each arrived on. Declared before the network,
// so that it outlives the network's thread.
class CallbackLog {
public:
    // Only the callbacks made by Plain pass their sender on; a failure is stored with a default
    // sender, and its text carries the reason so that tests can compare it.
    AdListener Listener() {
        return {
            .loaded = Plain("loaded"),
            .failedToLoad = [this](const AdSender&,
                                   const AdFailedToLoadEventArgs& args) { Add("failed: " + args.message); },
            .opening = Plain("opening"),
            .closed = Plain("closed"),
            .leavingApplication = Plain("leaving"),
        };
    }

    RewardedAdListener VideoListener() {
        const AdListener plain = Listener();
        return {
            .loaded = plain.loaded,
            .failedToLoad = plain.failedToLoad,
            .opening = plain.opening,
            .started = Plain("started"),
            .rewarded =
                [this](const AdSender&, const Reward& reward) {
                    // The cast drops decimals, so an amount of 1 reads "x1" and not "x1.000000".
                    Add("rewarded " + reward.type + " x" + std::to_string(static_cast<int>(reward.amount)));
                },
            .closed = plain.closed,
            .leavingApplication = plain.leavingApplication,
        };
    }

    // Waits until count callbacks have arrived. The limit only keeps a broken build from hanging.
    std::vector<std::string> WaitFor(std::size_t count) {
        // The count is the total since the log was made, as nothing is ever removed. The predicate
        // is tested before waiting, so callbacks that came earlier are not missed. After the time
        // limit the list is returned as it is, and the caller's comparison then shows what is
        // lacking.
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, 10s, [&] { return calls.size() >= count; });
        return calls;
    }

    // Returns a copy made under the lock, since the network's thread may still be adding entries.
    std::vector<AdSender> Senders() {
        std::lock_guard lock(mutex);
        return senders;
    }

    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex);
        return threads;
    }

private:
    // The name is captured by value because the callback is run long after this call has returned.
    AdCallback Plain(std::string name) {
        return [this, name](const AdSender& sender, const AdEventArgs&) { Add(name, sender); };
    }

    // The three lists grow together under one lock, so the same index in each belongs to the same
    // callback. The thread id is taken here because this runs on whichever thread the network
    // calls from. Notifying after the inner block lets a woken waiter take the mutex at once.
    void Add(std::string call, const AdSender& sender = {}) {
        {
            std::lock_guard lock(mutex);
            calls.push_back(std::move(call));
            senders.push_back(sender);
            threads.push_back(std::this_thread::get_id());
        }
        arrived.notify_all();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> calls;
    std::vector<AdSender> senders;
    std::vector<std::thread::id> threads;
};

// Settings for tests that should not wait: loads finish without delay, while a show of one hour
// cannot end by itself during a test, so a close must come from a press or the back key. Rates of
// 0 and 1 leave nothing to chance; the fixed seed makes rates in between repeatable.
DesktopAdvertisingSettings Instant(double fillRate) {
    DesktopAdvertisingSettings settings;
    settings.loadLatency = 0ms;
    settings.fillRate = fillRate;
    settings.showLength = 1h;
    settings.seed = 7;
    return settings;
}

// A press on the close button of a 540 x 960 screen.
bool PressClose() {
    // The layout depends on the screen size, so LayoutFor and Press must be given the same one.
    const PixelRect close = AdOverlay::LayoutFor(540, 960).closeButton;
    return AdOverlay::Press({close.left + close.width / 2, close.top + close.height / 2}, 540, 960);
}

// The centre of the same screen, away from the close button and above a banner at the bottom. The
// result tells whether the overlay took the press; false leaves it to the game.
bool PressMiddle() {
    return AdOverlay::Press({270, 480}, 540, 960);
}

} // namespace

TEST(DesktopAdvertising, AShownInterstitialCoversTheGameUntilItsCloseButtonWithCallbacksFromTheNetwork) {
    LogCapture log;
    CallbackLog callbacks;
    DesktopAdvertising network(Instant(1));
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    ad->SetListener(callbacks.Listener());

    ad->LoadAd({});
    // An assertion that stops the test, because the steps below make sense only with a loaded ad.
    ASSERT_EQ(callbacks.WaitFor(1), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_FALSE(AdOverlay::Current().fullScreen) << "nothing on the screen before the show";

    ad->Show();
    // The ad's state and the overlay change within Show, so they are checked without waiting; only
    // the callbacks come later from the other thread.
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    const AdOverlay::View shown = AdOverlay::Current();
    ASSERT_TRUE(shown.fullScreen);
    EXPECT_EQ(shown.fullScreen->format, AdFormat::Interstitial);
    EXPECT_EQ(shown.fullScreen->adUnitId, "test unit");
    EXPECT_EQ(callbacks.WaitFor(2), (std::vector<std::string>{"loaded", "opening"}));
    EXPECT_TRUE(PressMiddle()) << "the ad takes every press while it shows";
    EXPECT_TRUE(PressMiddle());
    EXPECT_TRUE(PressClose());
    EXPECT_EQ(callbacks.WaitFor(4), (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}))
        << "a press on the ad leaves the application once per show";
    EXPECT_FALSE(AdOverlay::Current().fullScreen);
    EXPECT_FALSE(PressMiddle()) << "the game has its presses back";

    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Advertising: test interstitial shown for \"test unit\""}));
    for (const AdSender& sender : callbacks.Senders()) {
        EXPECT_EQ(sender, (AdSender{AdFormat::Interstitial, "test unit", 1}));
    }
    // The game must therefore expect its listener to run on a thread other than the one that
    // called LoadAd or Show.
    for (std::thread::id thread : callbacks.Threads()) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    // Without a new load this Show does nothing and logs nothing, so the count stays at the one
    // message of the first show.
    ad->Show();
    EXPECT_EQ(log.Messages().size(), 1u) << "nothing loaded, nothing shown";
}

TEST(DesktopAdvertising, ARewardedVideoGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        std::chrono::milliseconds showLength;
        std::vector<std::string> callbacks;
    };
    // A show length of 0 ms ends by itself at once and counts as watched, with the reward before
    // the close. One hour never runs out here, so that case has to be closed by hand and leaves
    // the reward out.
    const Case cases[] = {
        {"watched to the end", 0ms, {"loaded", "opening", "started", "rewarded test reward x1", "closed"}},
        {"closed early with the back key", 1h, {"loaded", "opening", "started", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CallbackLog callbacks;
        DesktopAdvertisingSettings settings = Instant(1);
        settings.showLength = c.showLength;
        DesktopAdvertising network(settings);
        const std::shared_ptr<RewardedVideoAd> video = network.RewardedVideo();
        EXPECT_EQ(network.RewardedVideo(), video) << "one shared object";
        video->SetListener(callbacks.VideoListener());
        // The rewarded video gets its ad unit with each load, unlike the interstitial and the
        // banner, which get theirs when created.
        video->LoadAd({}, "video unit");
        callbacks.WaitFor(1);
        video->Show();
        // Waits for loaded, opening and started, so that the back key interrupts a running video.
        // The 0 ms case needs no key, as it closes by itself.
        if (c.showLength > 0ms) {
            callbacks.WaitFor(3);
            EXPECT_TRUE(AdOverlay::Back());
        }
        EXPECT_EQ(callbacks.WaitFor(c.callbacks.size()), c.callbacks);
        // The last callback is the close, which keeps its sender; the rewarded entry is stored
        // with a default one.
        EXPECT_EQ(callbacks.Senders().back(), (AdSender{AdFormat::Rewarded, "video unit", 1}));
    }
}

TEST(DesktopAdvertising, RequestsFailOfflineWithoutFillOrWithoutAnAdUnit) {
    struct Case {
        bool offline;
        double fillRate;
        const char* adUnit;
        const char* callback;
    };
    // The second row shows the order of the checks: with no connection and no ad unit, the
    // connection is reported. The last row has a fill rate of 1, so its failure can only come from
    // the empty id.
    const Case cases[] = {
        {true, 1, "test unit", "failed: no network connection"},
        {true, 1, "", "failed: no network connection"},
        {false, 0, "test unit", "failed: no fill"},
        {false, 1, "", "failed: ad unit id is empty"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.callback);
        CallbackLog callbacks;
        DesktopAdvertisingSettings settings = Instant(test.fillRate);
        settings.offline = test.offline;
        DesktopAdvertising network(settings);
        std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial(test.adUnit);
        ad->SetListener(callbacks.Listener());
        ad->LoadAd({});
        EXPECT_EQ(callbacks.WaitFor(1), (std::vector<std::string>{test.callback}));
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST(DesktopAdvertising, ABannerShowsAsAStripOnceLoadedAndLeavesWithItsView) {
    CallbackLog callbacks;
    DesktopAdvertising network(Instant(1));
    std::unique_ptr<BannerView> banner =
        network.CreateBanner("banner unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner->SetListener(callbacks.Listener());
    // Show before the load is remembered: the banner appears once it has loaded, with no second
    // call.
    banner->Show();
    EXPECT_FALSE(AdOverlay::Current().banner) << "nothing to show before it has loaded";
    banner->LoadAd({});
    // The overlay is read right after this wait, so the network must have put the banner there by
    // the time it reports loaded.
    callbacks.WaitFor(1);
    const std::optional<AdOverlay::Banner> shown = AdOverlay::Current().banner;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->adUnitId, "banner unit");

    const PixelRect strip = AdOverlay::LayoutFor(540, 960).banner;
    EXPECT_EQ(strip.bottom(), 960) << "along the bottom edge";
    EXPECT_EQ(strip.width, 540);
    EXPECT_FALSE(PressMiddle()) << "a press above the strip is the game's";
    // One pixel below the strip's top edge is already inside it. This single press brings opening,
    // leaving and closed, which with loaded makes four; merely appearing on the screen reports no
    // opening, unlike an interstitial.
    EXPECT_TRUE(AdOverlay::Press({270, strip.top + 1}, 540, 960));
    EXPECT_EQ(callbacks.WaitFor(4), (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));

    banner.reset();
    EXPECT_FALSE(AdOverlay::Current().banner);
}

TEST(DesktopAdvertising, AnInterstitialReleasedWhileItShowsStillReportsItsClose) {
    CallbackLog callbacks;
    DesktopAdvertising network(Instant(1));
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    ad->SetListener(callbacks.Listener());
    ad->LoadAd({});
    callbacks.WaitFor(1);
    ad->Show();
    // Releasing the ad object does not end its show, in contrast to a banner, which goes with its
    // view. The listener has to stay reachable until the close, or a game waiting for that
    // callback would wait for ever.
    ad.reset();
    ASSERT_TRUE(AdOverlay::Current().fullScreen);
    EXPECT_TRUE(PressClose());
    EXPECT_EQ(callbacks.WaitFor(3), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(DesktopAdvertising, OutOfRangeSettingsAreReportedAndClamped) {
    LogCapture log;
    CallbackLog callbacks;
    // The rate of 1.5 becomes 1, so the load at the end must succeed. Both reports come from the
    // constructor, which is why the log capture is made before the network.
    DesktopAdvertisingSettings settings = Instant(1.5);
    settings.showLength = -5ms;
    DesktopAdvertising network(settings);
    EXPECT_TRUE(log.Contains("DesktopAdvertising: fillRate 1.5 is outside [0, 1]; using 1"));
    EXPECT_TRUE(log.Contains("DesktopAdvertising: showLength -5 ms is negative; using 0 ms"));
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    ad->SetListener(callbacks.Listener());
    ad->LoadAd({});
    EXPECT_EQ(callbacks.WaitFor(1), (std::vector<std::string>{"loaded"}));
}

TEST(DesktopAdvertising, ShuttingDownDropsPendingCallbacksClearsTheScreenAndLeavesItsAdsSafeToUse) {
    LogCapture log;
    CallbackLog callbacks;
    // The ads are declared outside the block so that they outlive both networks and can be used
    // after the shut-down.
    std::unique_ptr<BannerView> banner;
    std::unique_ptr<InterstitialAd> ad;
    std::shared_ptr<RewardedVideoAd> video;
    {
        DesktopAdvertising network(Instant(1));
        banner = network.CreateBanner("banner unit", AdSize::SmartBanner, AdPosition::Bottom);
        banner->SetListener(callbacks.Listener());
        banner->LoadAd({});
        banner->Show();
        // The three ads share one log, so the counts add up: the banner's loaded is 1, the video's
        // loaded is 2, and its opening and started make 4.
        callbacks.WaitFor(1);
        video = network.RewardedVideo();
        video->SetListener(callbacks.VideoListener());
        video->LoadAd({}, "video unit");
        callbacks.WaitFor(2);
        video->Show();
        callbacks.WaitFor(4);
        ASSERT_TRUE(AdOverlay::Current().banner);

        DesktopAdvertisingSettings slow = Instant(1);
        // This load is still an hour from finishing when the block ends, so the destructor has to
        // drop it and not wait for it.
        slow.loadLatency = 1h;
        DesktopAdvertising slowNetwork(slow);
        ad = slowNetwork.CreateInterstitial("test unit");
        ad->SetListener(callbacks.Listener());
        ad->LoadAd({});
    }
    const AdOverlay::View after = AdOverlay::Current();
    // The video was in the middle of its one-hour show, yet it leaves the screen without a closed
    // callback, as the count at the end confirms.
    EXPECT_FALSE(after.banner);
    EXPECT_FALSE(after.fullScreen);
    EXPECT_FALSE(ad->IsLoaded());
    // Requests to an ad whose network is gone are logged and dropped; they neither crash nor
    // report a failure to the listener.
    ad->LoadAd({});
    ad->Show();
    video->LoadAd({}, "video unit");
    EXPECT_TRUE(log.Contains("Advertising: the simulated network has shut down; the interstitial request for "
                             "\"test unit\" is dropped"));
    EXPECT_TRUE(log.Contains("Advertising: the simulated network has shut down; the rewarded video request "
                             "for \"video unit\" is dropped"));
    // Four callbacks are already there, so this returns at once; a fifth would make the size
    // differ.
    EXPECT_EQ(callbacks.WaitFor(4).size(), 4u) << "nothing after the shut-down";
}

TEST(DesktopAdvertising, OnTheMainThreadCallbacksArriveInTheFramesAfterTheLatencyWithNoThread) {
    testing_support::TestEngine run;
    // Frames of 0.1 s make the times countable: a latency of 0.25 s is over in the third frame, at
    // 0.3 s.
    run.frameSeconds = 0.1f;
    DesktopAdvertisingSettings settings = Instant(1);
    settings.loadLatency = 250ms;
    settings.showLength = 150ms;
    settings.thread = AdNetworkThread::Main;
    DesktopAdvertising network(settings);
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    // Needs no lock, because with the main thread chosen the callbacks run inside run.Step on this
    // thread.
    std::vector<std::string> calls;
    const auto inFrame = [&](std::string name) {
        return [&calls, name](const AdSender&, const AdEventArgs&) {
            calls.push_back(name + " in frame " + std::to_string(Time::frameCount()));
        };
    };
    ad->SetListener({
        .loaded = inFrame("loaded"),
        .failedToLoad =
            [&](const AdSender&, const AdFailedToLoadEventArgs& args) {
                calls.push_back("failed: " + args.message);
            },
        .opening = inFrame("opening"),
        .closed = inFrame("closed"),
        .leavingApplication = inFrame("leaving"),
    });

    ad->LoadAd({});
    run.Step(2);
    EXPECT_TRUE(calls.empty()) << "0.2 s of 0.25 s have passed";
    run.Step();
    ASSERT_EQ(calls, (std::vector<std::string>{"loaded in frame 3"}));
    ad->Show();
    EXPECT_EQ(calls.size(), 1u) << "the show's callbacks come in a later frame, not within Show";
    run.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"loaded in frame 3", "opening in frame 4"}));
    // Show was called at 0.3 s and lasts 0.15 s, so it ends at 0.45 s and is reported in frame 5,
    // at 0.5 s. Counted from the opening callback at 0.4 s it would only be frame 6, which this
    // step also runs.
    run.Step(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"loaded in frame 3", "opening in frame 4", "closed in frame 5"}));
}

// A real network's banner view loads again by itself a while after a failed load, for as long as the view
// exists, and the facade asks for a banner only once: so does the simulated one, else a banner that failed
// once would never come back. Full-screen ads are asked for again by their owner and do not retry.
TEST(DesktopAdvertising, ABannerThatFailedToLoadLoadsAgainAfterTheDelayWhileItsViewExists) {
    testing_support::TestEngine run;
    run.frameSeconds = 0.1f;
    DesktopAdvertisingSettings settings = Instant(0.5);
    settings.loadLatency = 200ms;
    settings.bannerRetryDelay = 2s;
    settings.thread = AdNetworkThread::Main;
    settings.seed = 2;
    DesktopAdvertising network(settings);
    std::vector<std::pair<std::string, float>> calls;
    // Each entry carries the kind of ad and the time, so that a banner and an interstitial can
    // share one list and the gaps between attempts can be measured.
    const auto record = [&](std::string kind) {
        AdListener listener;
        listener.loaded = [&calls, kind](const AdSender&, const AdEventArgs&) {
            calls.emplace_back(kind + " loaded", Time::unscaledTime());
        };
        listener.failedToLoad = [&calls, kind](const AdSender&, const AdFailedToLoadEventArgs& args) {
            calls.emplace_back(kind + " failed: " + args.message, Time::unscaledTime());
        };
        return listener;
    };
    std::unique_ptr<BannerView> banner =
        network.CreateBanner("banner unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner->SetListener(record("banner"));
    banner->Show();
    banner->LoadAd({});

    // 600 frames are 60 s, room for about 27 attempts at 2.2 s each, so a fill rate of one half
    // has ample chance to succeed.
    ASSERT_TRUE(run.StepUntil([] { return AdOverlay::Current().banner.has_value(); }, 600));
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front().first, "banner failed: no fill") << "the seed gives a failure first";
    EXPECT_EQ(calls.back().first, "banner loaded");
    for (std::size_t i = 1; i < calls.size(); ++i) {
        // 2 s of delay and 0.2 s of latency make 2.2 s; the tolerance allows for callbacks landing
        // on whole frames of 0.1 s.
        EXPECT_NEAR(calls[i].second - calls[i - 1].second, 2.2f, 0.15f) << "the delay, then the latency";
    }

    DesktopAdvertisingSettings offline = settings;
    offline.offline = true;
    DesktopAdvertising offlineNetwork(offline);
    calls.clear();
    // The assignment destroys the first view, so only the offline banner can add entries from here
    // on.
    banner = offlineNetwork.CreateBanner("banner unit", AdSize::SmartBanner, AdPosition::Bottom);
    banner->SetListener(record("banner"));
    banner->LoadAd({});
    std::unique_ptr<InterstitialAd> interstitial = offlineNetwork.CreateInterstitial("interstitial unit");
    interstitial->SetListener(record("interstitial"));
    interstitial->LoadAd({});
    // 30 frames are 3 s. The first failure comes at 0.2 s and the second 2.2 s later; a third
    // would be due at 4.6 s.
    run.Step(30);
    const auto failures = [&](const std::string& kind) {
        return std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.first == kind + " failed: no network connection";
        });
    };
    EXPECT_EQ(failures("banner"), 2) << "at 0.2 s and 2.4 s";
    EXPECT_EQ(failures("interstitial"), 1);
    banner.reset();
    // Another 10 s would hold four more attempts, from 4.6 s to 11.2 s, if the view's end did not
    // cancel the retry.
    run.Step(100);
    EXPECT_EQ(failures("banner"), 2) << "a view that is gone loads nothing";
}
