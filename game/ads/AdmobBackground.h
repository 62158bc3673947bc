#pragma once

#include "engine/events/Event.h"
#include "engine/platform/AdvertisingClient.h"
#include "engine/routines/Routine.h"
#include "game/core/Singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The one component that talks to the advertising service client (engine::Advertising::Client()); the rest
// of the game goes through AdsManager. It keeps one bottom banner, one interstitial and the service's shared
// rewarded video, shows them on demand and republishes every callback of the service as an event of its
// own, so that listeners never meet the service.
//
// Start-up runs once, at the earlier of the component waking and the first resolution of Instance:
//   the object survives scene loads; each empty id is logged as "<field> is empty", in the order appId,
//   adUnitIdInterstitial, adUnitIdRewarded, adUnitIdBanner, and start-up goes on; the service is
//   initialised with appId; with bannerEnabled a smart banner is made for the bottom edge, loaded and shown;
//   an interstitial is requested; the rewarded video is fetched and requested; the reload routine starts.
//   Every ad object is wired before its first request, so that no callback can come before its listener.
// Reload routine, once a second of real time: a kind whose ad is not loaded is requested again, unless a
//   request for it is still in flight; one in flight for longer than requestTimeout counts as lost. So a
//   kind is requested again after a failure, after its ad was shown, or after a lost request, and never
//   twice at once. Each interstitial request makes a new object, which replaces and releases the previous
//   one and is wired like it.
// Callbacks may arrive on any thread. Each is handed to the main thread (engine::MainThread::Post) and
//   raised there, early in a later frame, as the event of the same name with the service's sender and
//   arguments; none is raised on the thread it came on. Callbacks still on their way when the component is
//   destroyed are dropped.
// The destroy hook releases the banner and the interstitial; the rewarded video is the service's.
class AdmobBackground : public Singleton<AdmobBackground> {
public:
    class AdEvent : public engine::Event<const engine::AdSender&, const engine::AdEventArgs&> {};
    class AdFailedToLoadEvent
        : public engine::Event<const engine::AdSender&, const engine::AdFailedToLoadEventArgs&> {};
    class AdRewardEvent : public engine::Event<const engine::AdSender&, const engine::Reward&> {};

    // The scene's layout leaves the banner its space by this too, when the settings leave it out.
    static constexpr bool DefaultBannerEnabled = true;

    // The game's ids at the advertising service.
    std::string appId;
    std::string adUnitIdInterstitial;
    std::string adUnitIdRewarded;
    std::string adUnitIdBanner;
    bool bannerEnabled = DefaultBannerEnabled;
    // Seconds after which a request still in flight counts as lost: well past the service's own time-out.
    float requestTimeout = 30;

    // Set by code: the banner (with bannerEnabled), the current interstitial and the shared rewarded video.
    std::unique_ptr<engine::BannerView> banner;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    std::shared_ptr<engine::RewardedVideoAd> rewardedVideo;

    AdEvent& BannerLoaded() { return bannerLoaded; }
    AdFailedToLoadEvent& BannerFailedToLoad() { return bannerFailedToLoad; }
    AdEvent& BannerOpening() { return bannerOpening; }
    AdEvent& BannerClosed() { return bannerClosed; }
    AdEvent& BannerLeavingApplication() { return bannerLeavingApplication; }
    AdEvent& InterstitialLoaded() { return interstitialLoaded; }
    AdFailedToLoadEvent& InterstitialFailedToLoad() { return interstitialFailedToLoad; }
    AdEvent& InterstitialOpening() { return interstitialOpening; }
    AdEvent& InterstitialClosed() { return interstitialClosed; }
    AdEvent& InterstitialLeavingApplication() { return interstitialLeavingApplication; }
    AdEvent& RewardedLoaded() { return rewardedLoaded; }
    AdFailedToLoadEvent& RewardedFailedToLoad() { return rewardedFailedToLoad; }
    AdEvent& RewardedOpening() { return rewardedOpening; }
    AdEvent& RewardedStarted() { return rewardedStarted; }
    AdRewardEvent& RewardEarned() { return rewardEarned; }
    AdEvent& RewardedClosed() { return rewardedClosed; }
    AdEvent& RewardedLeavingApplication() { return rewardedLeavingApplication; }

    // Whether the start-up sequence has run; never reset.
    bool started() const { return startedFlag; }

    // Shows the interstitial if it reports loaded. Otherwise nothing is shown, raised or requested.
    void ShowInterstitialAd();
    // Shows the rewarded video if it reports loaded. Otherwise nothing is shown, raised or requested.
    void ShowRewardedAd();
    bool IsRewardedAdLoaded() const;

protected:
    // Runs the start-up sequence unless it has run.
    void OnInstanceResolved() override;
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Singleton<AdmobBackground>;

    // The latest request of one ad kind.
    struct PendingRequest {
        bool inFlight = false;
        // Real time at which it was made.
        double since = 0;
        // Counts the requests; a load callback for an older one leaves the latest in flight.
        std::uint64_t number = 0;
    };

    void ShowBanner();
    void CreateBanner();
    void RequestInterstitial();
    void RequestRewarded();
    void WireBannerEvents();
    void WireInterstitialEvents(std::uint64_t request);
    void WireRewardedEvents();
    engine::Routine ReloadRoutine();
    bool NeedsRequest(const PendingRequest& request, bool loaded) const;
    static void Begin(PendingRequest& request);
    static void End(PendingRequest& request, std::uint64_t number);

    AdEvent bannerLoaded;
    AdFailedToLoadEvent bannerFailedToLoad;
    AdEvent bannerOpening;
    AdEvent bannerClosed;
    AdEvent bannerLeavingApplication;
    AdEvent interstitialLoaded;
    AdFailedToLoadEvent interstitialFailedToLoad;
    AdEvent interstitialOpening;
    AdEvent interstitialClosed;
    AdEvent interstitialLeavingApplication;
    AdEvent rewardedLoaded;
    AdFailedToLoadEvent rewardedFailedToLoad;
    AdEvent rewardedOpening;
    AdEvent rewardedStarted;
    AdRewardEvent rewardEarned;
    AdEvent rewardedClosed;
    AdEvent rewardedLeavingApplication;
    PendingRequest interstitialRequest;
    PendingRequest rewardedRequest;
    bool startedFlag = false;
};

} // namespace game
