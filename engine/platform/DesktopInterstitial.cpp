/*
 * Simulates loading and showing an interstitial through tasks posted to the network. Request
 * numbers the load, decides its outcome and posts CompleteLoad; Show uses up the loaded ad and
 * posts the opening and closed callbacks. Tasks hold State only weakly, so they do nothing once
 * the ad object is gone.
 */
#include "engine/platform/DesktopInterstitial.h"

#include "engine/platform/DelayedTasks.h"
#include "engine/runtime/Log.h"

namespace engine {

// fillRate must already lie within [0, 1], as the distribution requires.
DesktopInterstitial::DesktopInterstitial(std::string adUnitId, const DesktopAdvertisingSettings& settings,
                                         std::weak_ptr<DelayedTasks> network)
    : adUnitId(std::move(adUnitId)), loadLatency(settings.loadLatency), fill(settings.fillRate),
      generator(settings.seed), network(std::move(network)) {}

void DesktopInterstitial::SetListener(AdListener listener) {
    std::lock_guard lock(state->mutex);
    state->listener = std::move(listener);
}

void DesktopInterstitial::Request() {
    std::uint64_t request = 0;
    {
        // Any earlier ad is given up at once, even if the network turns out to be gone. If request
        // 3 is in flight, this one becomes 4 and the completion of 3 is ignored.
        std::lock_guard lock(state->mutex);
        request = ++state->currentRequest;
        state->loaded = false;
    }
    const std::shared_ptr<DelayedTasks> liveNetwork = network.lock();
    if (!liveNetwork) {
        Log::Warning("Advertising: the simulated network has shut down; the interstitial request for \"" +
                     adUnitId + "\" is dropped");
        return;
    }
    // Decided on the calling thread, so the generator needs no lock. An empty ad unit draws
    // nothing from it.
    const bool filled = !adUnitId.empty() && fill(generator);
    const std::string failure = adUnitId.empty() ? "ad unit id is empty" : "no fill";
    liveNetwork->Post(loadLatency, [weakState = std::weak_ptr(state), request, filled, failure] {
        if (const std::shared_ptr<State> shared = weakState.lock()) {
            shared->CompleteLoad(request, filled, failure);
        }
    });
}

void DesktopInterstitial::Show() {
    // Tests and clears in one step, so one load allows one show.
    if (!state->loaded.exchange(false)) {
        return;
    }
    Log::Info("Advertising: test interstitial shown for \"" + adUnitId + "\"");
    if (const std::shared_ptr<DelayedTasks> liveNetwork = network.lock()) {
        // One task for both callbacks keeps opening ahead of closed.
        liveNetwork->Post(std::chrono::milliseconds(0), [weakState = std::weak_ptr(state)] {
            if (const std::shared_ptr<State> shared = weakState.lock()) {
                shared->Notify(&AdListener::opening);
                shared->Notify(&AdListener::closed);
            }
        });
    }
}

void DesktopInterstitial::State::CompleteLoad(std::uint64_t request, bool filled,
                                              const std::string& failure) {
    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailed;
    {
        // Checking the number and setting loaded under one lock keeps a stale completion from
        // undoing a newer Request.
        std::lock_guard lock(mutex);
        if (request != currentRequest) {
            return;
        }
        loaded = filled;
        onLoaded = listener.loaded;
        onFailed = listener.failedToLoad;
    }
    // Called after unlocking, because a callback may call Request or SetListener, which take the
    // same non-recursive mutex.
    if (filled && onLoaded) {
        onLoaded();
    } else if (!filled && onFailed) {
        onFailed(failure);
    }
}

void DesktopInterstitial::State::Notify(std::function<void()> AdListener::*callback) {
    std::function<void()> notify;
    {
        std::lock_guard lock(mutex);
        notify = listener.*callback;
    }
    if (notify) {
        notify();
    }
}

} // namespace engine
