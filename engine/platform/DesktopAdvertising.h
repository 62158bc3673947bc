#pragma once

#include "engine/platform/AdvertisingClient.h"

#include <chrono>
#include <memory>
#include <random>

namespace engine {

class DelayedTasks;

// Where the simulated network runs and its callbacks arrive.
enum class AdNetworkThread {
    // A thread of its own, as a real network's callbacks would come.
    Own,
    // The main thread, in its frames: for a build without threads (the browser).
    Main,
};

struct DesktopAdvertisingSettings {
    // Time from a request to its loaded or failed callback.
    std::chrono::milliseconds loadLatency{500};
    // Share of requests that get an ad, from 0 (none) to 1 (all).
    double fillRate = 0.9;
    // Seeds the fill decisions, so a run can be replayed.
    unsigned seed = std::random_device{}();
    AdNetworkThread thread = AdNetworkThread::Own;
};

// The desktop stand-in for the advertising service: a simulated network serving test ads. A request
// completes after the load latency, loaded or failed ("no fill", or "ad unit id is empty" for an empty id)
// as the fill rate decides; showing a loaded ad logs one line and completes at once with its opening and
// closed callbacks. Every callback arrives on the network's own thread, which is stopped and joined when the
// client is destroyed, or with AdNetworkThread::Main in a later frame of the main thread
// (MainThreadDelayedTasks, the latency counted in unscaled time); callbacks still pending when the client is
// destroyed are dropped.
class DesktopAdvertising : public AdvertisingClient {
public:
    explicit DesktopAdvertising(DesktopAdvertisingSettings requested = {});

    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

private:
    DesktopAdvertisingSettings settings;
    // Hands each new ad a generator seed of its own, so that an ad needs nothing from the client once made.
    std::mt19937 seeds;
    std::shared_ptr<DelayedTasks> network;
};

} // namespace engine
