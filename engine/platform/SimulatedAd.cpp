/*
 * Simulates the life of an ad with delayed tasks on the network's thread, from which the listener
 * gets its events. Request decides the outcome at once and CompleteLoad reports it after the load
 * latency. Show uses up a loaded ad and posts its beginning and its timed end, while the overlay's
 * callbacks can post an early end or a tap. Request and show numbers let a late task see that it
 * has been overtaken and return. The mutex guards the shared state and is released before the
 * listener is called.
 */
#include "engine/platform/SimulatedAd.h"

#include "engine/platform/AdOverlay.h"
#include "engine/platform/DelayedTasks.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"

namespace engine {

namespace {

const Reward TestReward{"test reward", 1};

} // namespace

// Members initialise in the order the class declares them, so format is read from adSender before
// sender moves it away.
SimulatedAd::SimulatedAd(AdSender adSender, const DesktopAdvertisingSettings& settings,
                         std::weak_ptr<DelayedTasks> networkThread)
    : format(adSender.format), loadLatency(settings.loadLatency), showLength(settings.showLength),
      bannerRetryDelay(settings.bannerRetryDelay), offline(settings.offline), fill(settings.fillRate),
      generator(settings.seed), network(std::move(networkThread)), sender(std::move(adSender)) {}

// Copies the callback and the sender under the lock and calls with the lock released, since the
// mutex isn't recursive and a listener may call back into Request or SetListener. An empty
// callback is skipped.
template <class Callback, class Args>
void SimulatedAd::Notify(Callback RewardedAdListener::*callback, const Args& args) {
    Callback notify;
    AdSender from;
    {
        std::lock_guard lock(mutex);
        notify = listener.*callback;
        from = sender;
    }
    if (notify) {
        notify(from, args);
    }
}

// A notification that has already copied its callback still reaches the old listener.
void SimulatedAd::SetListener(RewardedAdListener newListener) {
    std::lock_guard lock(mutex);
    listener = std::move(newListener);
}

std::string SimulatedAd::KindName() const {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded video";
    }
    return "ad";
}

void SimulatedAd::Request(const std::string& adUnitId) {
    std::uint64_t request = 0;
    {
        std::lock_guard lock(mutex);
        // With request 1 in flight, a second call makes currentRequest 2, and CompleteLoad(1) then
        // returns without reporting.
        request = ++currentRequest;
        sender.adUnitId = adUnitId;
        loaded = false;
    }
    // The earlier load is already cleared by now, and the listener hears nothing of the dropped
    // request.
    if (network.expired()) {
        Log::Warning("Advertising: the simulated network has shut down; the " + KindName() +
                     " request for \"" + adUnitId + "\" is dropped");
        return;
    }
    // The generator is drawn from only when online with a non-empty id, so requests that fail for
    // another reason don't advance its sequence.
    const bool filled = !offline && !adUnitId.empty() && fill(generator);
    const std::string failure = offline            ? "no network connection"
                                : adUnitId.empty() ? "ad unit id is empty"
                                                   : "no fill";
    Post(loadLatency, [weakSelf = weak_from_this(), request, filled, failure] {
        if (const std::shared_ptr<SimulatedAd> self = weakSelf.lock()) {
            self->CompleteLoad(request, filled, failure);
        }
    });
    // With a latency of 500 ms and a retry delay of 2000 ms, the retry falls due 2500 ms after
    // this request. It goes through Request again, so a banner keeps retrying until it fills, is
    // withdrawn or is requested anew.
    if (format == AdFormat::Banner && !filled) {
        ScheduleBannerRetry(request);
    }
}

// Due on the network's thread once the failure has been reported and the delay has passed; the request
// itself is made on the main thread.
void SimulatedAd::ScheduleBannerRetry(std::uint64_t request) {
    Post(loadLatency + bannerRetryDelay, [weakSelf = weak_from_this(), request] {
        MainThread::Post([weakSelf, request] {
            if (const std::shared_ptr<SimulatedAd> self = weakSelf.lock()) {
                self->RetryBanner(request);
            }
        });
    });
}

void SimulatedAd::RetryBanner(std::uint64_t request) {
    std::string adUnitId;
    {
        std::lock_guard lock(mutex);
        if (withdrawn || request != currentRequest) {
            return;
        }
        // Copied out because Request locks the same mutex and must be called after this scope
        // ends.
        adUnitId = sender.adUnitId;
    }
    if (!network.expired()) {
        Request(adUnitId);
    }
}

void SimulatedAd::Post(std::chrono::milliseconds delay, std::function<void()> task) {
    if (const std::shared_ptr<DelayedTasks> thread = network.lock()) {
        thread->Post(delay, std::move(task));
    }
}

void SimulatedAd::CompleteLoad(std::uint64_t request, bool filled, const std::string& failure) {
    {
        std::lock_guard lock(mutex);
        if (request != currentRequest || withdrawn) {
            return;
        }
        loaded = filled;
        // ShowBanner makes the matching check under the same mutex, so whichever of the load and
        // the wish to show comes second puts the banner up. A banner already on the screen stays
        // through a reload.
        if (filled && bannerWanted && !bannerOnScreen) {
            PutBannerOnScreen();
        }
    }
    if (filled) {
        Notify(&RewardedAdListener::loaded, AdEventArgs{});
    } else {
        Notify(&RewardedAdListener::failedToLoad, AdFailedToLoadEventArgs{failure});
    }
}

void SimulatedAd::Show() {
    // The exchange uses up the load, so another Show does nothing until a new request has filled.
    // The network is tested first, so that an expired one leaves the flag alone.
    if (network.expired() || !loaded.exchange(false)) {
        return;
    }
    std::uint64_t show = 0;
    std::string adUnitId;
    {
        std::lock_guard lock(mutex);
        show = ++lastShow;
        adUnitId = sender.adUnitId;
    }
    Log::Info("Advertising: test " + KindName() + " shown for \"" + adUnitId + "\"");
    // The overlay holds the ad until the show ends, so a show outlives the object that started it.
    const std::shared_ptr<SimulatedAd> self = shared_from_this();
    const std::uint64_t overlay = AdOverlay::ShowFullScreen(
        format, adUnitId, showLength,
        [self, show] {
            self->Post(std::chrono::milliseconds(0), [self, show] { self->EndShow(show, false); });
        },
        [self, show] { self->Post(std::chrono::milliseconds(0), [self, show] { self->TapShow(show); }); });
    {
        std::lock_guard lock(mutex);
        // Set before the two posts below, because BeginShow and EndShow return at once unless they
        // find their own show number here.
        showing = Showing{show, overlay, false};
    }
    Post(std::chrono::milliseconds(0), [self, show] { self->BeginShow(show); });
    Post(showLength, [self, show] { self->EndShow(show, true); });
}

void SimulatedAd::BeginShow(std::uint64_t show) {
    {
        std::lock_guard lock(mutex);
        if (!showing || showing->show != show) {
            return;
        }
    }
    Notify(&RewardedAdListener::opening, AdEventArgs{});
    if (format == AdFormat::Rewarded) {
        Notify(&RewardedAdListener::started, AdEventArgs{});
    }
}

// Reached from both the overlay's callback and the timer. The first to arrive clears showing and
// the other returns, so a show closes once. A rewarded video pays out only when the timer wins,
// and the reward comes before closed.
void SimulatedAd::EndShow(std::uint64_t show, bool watchedToEnd) {
    std::uint64_t overlay = 0;
    {
        std::lock_guard lock(mutex);
        if (!showing || showing->show != show) {
            return;
        }
        overlay = showing->overlay;
        showing.reset();
    }
    AdOverlay::EndFullScreen(overlay);
    if (watchedToEnd && format == AdFormat::Rewarded) {
        Notify(&RewardedAdListener::rewarded, TestReward);
    }
    Notify(&RewardedAdListener::closed, AdEventArgs{});
}

void SimulatedAd::TapShow(std::uint64_t show) {
    {
        std::lock_guard lock(mutex);
        // Further taps in the same show are ignored, so leavingApplication is reported at most
        // once for each show.
        if (!showing || showing->show != show || showing->tapped) {
            return;
        }
        showing->tapped = true;
    }
    Notify(&RewardedAdListener::leavingApplication, AdEventArgs{});
}

void SimulatedAd::ShowBanner() {
    std::lock_guard lock(mutex);
    bannerWanted = true;
    if (loaded && !bannerOnScreen && !withdrawn) {
        PutBannerOnScreen();
    }
}

// Called with the mutex held, so that a banner withdrawn meanwhile never comes back.
void SimulatedAd::PutBannerOnScreen() {
    // The overlay's callback holds a weak pointer, so a banner on the screen doesn't keep its ad
    // object alive.
    bannerOnScreen = AdOverlay::ShowBanner(sender.adUnitId, [weakSelf = weak_from_this()] {
        if (const std::shared_ptr<SimulatedAd> self = weakSelf.lock()) {
            self->Post(std::chrono::milliseconds(0), [self] { self->TapBanner(); });
        }
    });
}

void SimulatedAd::TapBanner() {
    Notify(&RewardedAdListener::opening, AdEventArgs{});
    Notify(&RewardedAdListener::leavingApplication, AdEventArgs{});
    Notify(&RewardedAdListener::closed, AdEventArgs{});
}

// Takes the banner's handle under the lock, so a second call finds none to remove. The withdrawn
// flag is not cleared again, and it stops pending loads, retries and later ShowBanner calls.
void SimulatedAd::Withdraw() {
    std::optional<std::uint64_t> banner;
    {
        std::lock_guard lock(mutex);
        withdrawn = true;
        banner.swap(bannerOnScreen);
    }
    if (banner) {
        AdOverlay::RemoveBanner(*banner);
    }
}

} // namespace engine
