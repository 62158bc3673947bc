#pragma once

#include "engine/platform/AdvertisingClient.h"

#include <chrono>
#include <cstdint>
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
    static constexpr std::chrono::milliseconds defaultLoadLatency{500};
    static constexpr double defaultFillRate = 0.9;
    static constexpr bool defaultOffline = false;

    // Time from a request to its loaded or failed callback.
    std::chrono::milliseconds loadLatency = defaultLoadLatency;
    // Share of requests that get an ad, from 0 (none) to 1 (all).
    double fillRate = defaultFillRate;
    // Every request fails, as on a device without a network connection.
    bool offline = defaultOffline;
    // How long after a failed load a banner view loads again by itself.
    std::chrono::milliseconds bannerRetryDelay{30000};
    // How long a full-screen ad plays before it closes by itself.
    std::chrono::milliseconds showLength{5000};
    // Seeds the fill decisions, so a run can be replayed.
    unsigned seed = std::random_device{}();
    AdNetworkThread thread = AdNetworkThread::Own;
};

// The desktop stand-in for the advertising service: a simulated network serving test ads.
//   A request completes after the load latency: loaded, or failed with "no network connection" when
//   offline, "ad unit id is empty" for an empty ad unit, or "no fill" as the fill rate decides.
//   Showing a loaded interstitial or rewarded video logs one line and puts it on the AdOverlay, which the
//   desktop backend draws over the game: opening (and, for the video, started) at once, then closed when
//   its close button is pressed, the back key goes, or showLength has passed. A video that plays for the
//   whole showLength grants its reward, "test reward" × 1, just before it closes; closed early, it grants
//   none. A press on the ad itself reports leaving the application, once per show.
//   A banner goes on the overlay once it has been asked to show and has loaded; a press on it reports
//   opening, leaving the application and closed. As a real network's banner view does, a banner whose load
//   failed loads again by itself bannerRetryDelay after the failure, for as long as its view exists and no
//   newer load supersedes it; a full-screen ad loads only when asked to.
// Every callback arrives on the network's own thread, which is stopped and joined when the client is
// destroyed, or with AdNetworkThread::Main in a later frame of the main thread (MainThreadDelayedTasks, the
// latency counted in unscaled time); callbacks still pending when the client is destroyed are dropped and
// the overlay is cleared. An ad object destroyed
// while it shows still reports the end of that show.
class DesktopAdvertising : public AdvertisingClient {
public:
    explicit DesktopAdvertising(DesktopAdvertisingSettings requested = {});
    ~DesktopAdvertising() override;
    DesktopAdvertising(const DesktopAdvertising&) = delete;
    DesktopAdvertising& operator=(const DesktopAdvertising&) = delete;

    void Initialize(const std::string& appId) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedVideoAd> RewardedVideo() override;

private:
    // The settings for the next ad object, with a generator seed of its own, so that an ad needs nothing
    // from the client once made.
    DesktopAdvertisingSettings NextAdSettings();
    AdSender NextSender(AdFormat format, const std::string& adUnitId);

    DesktopAdvertisingSettings settings;
    std::mt19937 seeds;
    std::uint64_t lastSerial = 0;
    std::shared_ptr<DelayedTasks> network;
    std::shared_ptr<RewardedVideoAd> rewardedVideo;
};

} // namespace engine
