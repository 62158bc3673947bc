#pragma once

#include "engine/platform/AdvertisingClient.h"
#include "engine/platform/DesktopAdvertising.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace engine {

class DelayedTasks;

// One ad object of the simulated network (DesktopAdvertising describes what it does), whichever kind it
// serves: its requests, its loaded flag, its listener and its place on the AdOverlay. The banner view, the
// interstitial and the rewarded video of the network each wrap one, shared with the tasks on the network's
// thread; the listener of a banner or an interstitial leaves the video's own callbacks empty.
//
// Request, Show, ShowBanner and Withdraw are called on the main thread, which alone posts to the network's
// thread: a task there never holds the thread itself, so the client's destructor is always the one that
// joins it. A banner's retry after a failed load is therefore handed back to the main thread to request.
class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
public:
    SimulatedAd(AdSender sender, const DesktopAdvertisingSettings& settings,
                std::weak_ptr<DelayedTasks> network);

    void SetListener(RewardedAdListener newListener);
    // A new request supersedes one still in flight: only the newest one reports.
    void Request(const std::string& adUnitId);
    bool IsLoaded() const { return loaded; }
    // Puts a loaded interstitial or video on the overlay.
    void Show();
    // From now on the banner is on the overlay whenever it has loaded.
    void ShowBanner();
    // The ad object is gone: its banner leaves the overlay and no request reports any more. A show on the
    // screen plays to its end.
    void Withdraw();

private:
    struct Showing {
        std::uint64_t show = 0;
        std::uint64_t overlay = 0;
        bool tapped = false;
    };

    void Post(std::chrono::milliseconds delay, std::function<void()> task);
    void ScheduleBannerRetry(std::uint64_t request);
    void RetryBanner(std::uint64_t request);
    void PutBannerOnScreen();
    std::string KindName() const;

    // On the network's thread.
    void CompleteLoad(std::uint64_t request, bool filled, const std::string& failure);
    void BeginShow(std::uint64_t show);
    void EndShow(std::uint64_t show, bool watchedToEnd);
    void TapShow(std::uint64_t show);
    void TapBanner();
    template <class Callback, class Args>
    void Notify(Callback RewardedAdListener::*callback, const Args& args);

    const AdFormat format;
    const std::chrono::milliseconds loadLatency;
    const std::chrono::milliseconds showLength;
    const std::chrono::milliseconds bannerRetryDelay;
    const bool offline;
    std::bernoulli_distribution fill;
    std::minstd_rand generator;
    const std::weak_ptr<DelayedTasks> network;

    // Guards everything below it except the loaded flag.
    mutable std::mutex mutex;
    AdSender sender;
    RewardedAdListener listener;
    std::uint64_t currentRequest = 0;
    std::uint64_t lastShow = 0;
    std::optional<Showing> showing;
    bool bannerWanted = false;
    std::optional<std::uint64_t> bannerOnScreen;
    bool withdrawn = false;
    std::atomic<bool> loaded = false;
};

} // namespace engine
