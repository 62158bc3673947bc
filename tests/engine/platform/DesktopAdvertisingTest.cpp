#include "engine/platform/DesktopAdvertising.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Collects an ad's callbacks as they arrive, with the thread each arrived on. Declared before the network,
// so that it outlives the network's thread.
class CallbackLog {
public:
    AdListener Listener() {
        return {
            .loaded = [this] { Add("loaded"); },
            .failedToLoad = [this](const std::string& message) { Add("failed: " + message); },
            .opening = [this] { Add("opening"); },
            .closed = [this] { Add("closed"); },
        };
    }

    // Waits until count callbacks have arrived. The limit only keeps a broken build from hanging.
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        arrived.wait_for(lock, 10s, [&] { return calls.size() >= count; });
        return calls;
    }

    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex);
        return threads;
    }

private:
    void Add(std::string call) {
        {
            std::lock_guard lock(mutex);
            calls.push_back(std::move(call));
            threads.push_back(std::this_thread::get_id());
        }
        arrived.notify_all();
    }

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

DesktopAdvertisingSettings Instant(double fillRate) {
    DesktopAdvertisingSettings settings;
    settings.loadLatency = 0ms;
    settings.fillRate = fillRate;
    settings.seed = 7;
    return settings;
}

} // namespace

TEST(DesktopAdvertising, ALoadedTestAdShowsOnceWithCallbacksFromTheNetworkThread) {
    LogCapture log;
    CallbackLog callbacks;
    DesktopAdvertising network(Instant(1));
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    ad->SetListener(callbacks.Listener());

    ad->Request();
    ASSERT_EQ(callbacks.WaitFor(1), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    EXPECT_EQ(callbacks.WaitFor(3), (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Advertising: test interstitial shown for \"test unit\""}));
    for (std::thread::id thread : callbacks.Threads()) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }

    ad->Show();
    EXPECT_EQ(log.Messages().size(), 1u) << "nothing loaded, nothing shown";
}

TEST(DesktopAdvertising, RequestsFailWithoutFillOrWithoutAnAdUnit) {
    struct Case {
        double fillRate;
        const char* adUnit;
        const char* callback;
    };
    for (const Case& test :
         {Case{0, "test unit", "failed: no fill"}, Case{1, "", "failed: ad unit id is empty"}}) {
        SCOPED_TRACE(test.callback);
        CallbackLog callbacks;
        DesktopAdvertising network(Instant(test.fillRate));
        std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial(test.adUnit);
        ad->SetListener(callbacks.Listener());
        ad->Request();
        EXPECT_EQ(callbacks.WaitFor(1), (std::vector<std::string>{test.callback}));
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST(DesktopAdvertising, AFillRateOutsideZeroToOneIsReportedAndClamped) {
    LogCapture log;
    CallbackLog callbacks;
    DesktopAdvertising network(Instant(1.5));
    EXPECT_TRUE(log.Contains("DesktopAdvertising: fillRate 1.5 is outside [0, 1]; using 1"));
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    ad->SetListener(callbacks.Listener());
    ad->Request();
    EXPECT_EQ(callbacks.WaitFor(1), (std::vector<std::string>{"loaded"}));
}

TEST(DesktopAdvertising, ShuttingDownDropsPendingCallbacksAndLeavesItsAdsSafeToUse) {
    LogCapture log;
    CallbackLog callbacks;
    std::unique_ptr<InterstitialAd> ad;
    {
        DesktopAdvertisingSettings slow = Instant(1);
        slow.loadLatency = 1h;
        DesktopAdvertising network(slow);
        ad = network.CreateInterstitial("test unit");
        ad->SetListener(callbacks.Listener());
        ad->Request();
    }
    EXPECT_FALSE(ad->IsLoaded());
    ad->Request();
    ad->Show();
    EXPECT_TRUE(log.Contains("Advertising: the simulated network has shut down; the interstitial request for "
                             "\"test unit\" is dropped"));
    EXPECT_TRUE(callbacks.Threads().empty());
}

TEST(DesktopAdvertising, OnTheMainThreadCallbacksArriveInTheFramesAfterTheLatencyWithNoThread) {
    testing_support::TestEngine run;
    run.frameSeconds = 0.1f;
    DesktopAdvertisingSettings settings = Instant(1);
    settings.loadLatency = 250ms;
    settings.thread = AdNetworkThread::Main;
    DesktopAdvertising network(settings);
    std::unique_ptr<InterstitialAd> ad = network.CreateInterstitial("test unit");
    std::vector<std::string> calls;
    ad->SetListener({
        .loaded = [&] { calls.push_back("loaded in frame " + std::to_string(Time::frameCount())); },
        .failedToLoad = [&](const std::string& message) { calls.push_back("failed: " + message); },
        .opening = [&] { calls.push_back("opening in frame " + std::to_string(Time::frameCount())); },
        .closed = [&] { calls.push_back("closed in frame " + std::to_string(Time::frameCount())); },
    });

    ad->Request();
    run.Step(2);
    EXPECT_TRUE(calls.empty()) << "0.2 s of 0.25 s have passed";
    run.Step();
    ASSERT_EQ(calls, (std::vector<std::string>{"loaded in frame 3"}));
    ad->Show();
    EXPECT_EQ(calls.size(), 1u) << "the show completes in the next frame, not within Show";
    run.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"loaded in frame 3", "opening in frame 4", "closed in frame 4"}));
}
