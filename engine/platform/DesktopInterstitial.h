#pragma once

#include "engine/platform/AdvertisingClient.h"
#include "engine/platform/DesktopAdvertising.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace engine {

class DelayedTasks;

// A test interstitial of the simulated network (see DesktopAdvertising). Its callbacks run where the network
// runs them; once the ad object is destroyed, none that has not started yet runs.
class DesktopInterstitial : public InterstitialAd {
public:
    DesktopInterstitial(std::string adUnitId, const DesktopAdvertisingSettings& settings,
                        std::weak_ptr<DelayedTasks> network);

    void SetListener(AdListener listener) override;
    // A new request supersedes one still in flight: only the newest one reports.
    void Request() override;
    bool IsLoaded() const override { return state->loaded; }
    void Show() override;

private:
    // What the network's thread shares with the ad object; it outlives the object while a callback runs.
    struct State {
        std::mutex mutex;
        AdListener listener;
        std::uint64_t currentRequest = 0;
        std::atomic<bool> loaded = false;

        void CompleteLoad(std::uint64_t request, bool filled, const std::string& failure);
        void Notify(std::function<void()> AdListener::*callback);
    };

    std::string adUnitId;
    std::chrono::milliseconds loadLatency;
    std::bernoulli_distribution fill;
    std::minstd_rand generator;
    std::weak_ptr<DelayedTasks> network;
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace engine
