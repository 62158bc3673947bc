/*
 * Turns the validated settings into ad objects that share one queue of delayed tasks. The
 * constructor makes that queue, on a thread of its own or on the main thread. Each ad object made
 * after that wraps a new SimulatedAd, which gets a sender identity, its own copy of the settings
 * and the shared queue. The wrappers hold no ad state beyond the ad unit: they forward loads,
 * shows and listeners to the SimulatedAd, which does the work.
 */
#include "engine/platform/DesktopAdvertising.h"

#include "engine/core/NumberFormat.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/DelayedTaskThread.h"
#include "engine/platform/MainThreadDelayedTasks.h"
#include "engine/platform/SimulatedAd.h"
#include "engine/runtime/Log.h"

#include <string>

namespace engine {

namespace {

// Out-of-range settings are reported by name and replaced by the nearest valid value.
DesktopAdvertisingSettings Validated(DesktopAdvertisingSettings settings) {
    // Written as a negated range test so that NaN, which fails every comparison, is caught too.
    // 1.5 becomes 1 and -0.2 becomes 0; NaN is not above 1, so it also becomes 0.
    if (!(settings.fillRate >= 0 && settings.fillRate <= 1)) {
        const double replacement = settings.fillRate > 1 ? 1 : 0;
        Log::Error("DesktopAdvertising: fillRate " + FormatNumber(settings.fillRate) +
                   " is outside [0, 1]; using " + FormatNumber(replacement));
        settings.fillRate = replacement;
    }
    if (settings.loadLatency.count() < 0) {
        Log::Error("DesktopAdvertising: loadLatency " + std::to_string(settings.loadLatency.count()) +
                   " ms is negative; using 0 ms");
        settings.loadLatency = std::chrono::milliseconds(0);
    }
    if (settings.showLength.count() < 0) {
        Log::Error("DesktopAdvertising: showLength " + std::to_string(settings.showLength.count()) +
                   " ms is negative; using 0 ms");
        settings.showLength = std::chrono::milliseconds(0);
    }
    return settings;
}

std::shared_ptr<DelayedTasks> MakeNetwork(AdNetworkThread thread) {
    if (thread == AdNetworkThread::Main) {
        return std::make_shared<MainThreadDelayedTasks>();
    }
    return std::make_shared<DelayedTaskThread>();
}

// SimulatedAd takes a single listener type, so a plain listener is widened with the two video
// callbacks left empty. The values are matched by position and must follow the member order of
// RewardedAdListener; loaded and opening have the same type, so swapping them would still compile.
RewardedAdListener WithoutVideoCallbacks(AdListener listener) {
    return {std::move(listener.loaded),
            std::move(listener.failedToLoad),
            std::move(listener.opening),
            {},
            {},
            std::move(listener.closed),
            std::move(listener.leavingApplication)};
}

// The three kinds of ad object, each a face of one SimulatedAd.
class DesktopBanner : public BannerView {
public:
    DesktopBanner(std::shared_ptr<SimulatedAd> simulated, std::string unit)
        : ad(std::move(simulated)), adUnitId(std::move(unit)) {}
    // The SimulatedAd is shared and may outlive this view, so it has to be told explicitly that
    // the view is gone.
    ~DesktopBanner() override { ad->Withdraw(); }

    void SetListener(AdListener listener) override {
        ad->SetListener(WithoutVideoCallbacks(std::move(listener)));
    }
    // The request's contents are ignored; the ad unit fixed at creation is what gets loaded.
    void LoadAd(const AdRequest&) override { ad->Request(adUnitId); }
    void Show() override { ad->ShowBanner(); }

private:
    std::shared_ptr<SimulatedAd> ad;
    std::string adUnitId;
};

class DesktopInterstitial : public InterstitialAd {
public:
    DesktopInterstitial(std::shared_ptr<SimulatedAd> simulated, std::string unit)
        : ad(std::move(simulated)), adUnitId(std::move(unit)) {}
    ~DesktopInterstitial() override { ad->Withdraw(); }

    void SetListener(AdListener listener) override {
        ad->SetListener(WithoutVideoCallbacks(std::move(listener)));
    }
    void LoadAd(const AdRequest&) override { ad->Request(adUnitId); }
    bool IsLoaded() const override { return ad->IsLoaded(); }
    void Show() override { ad->Show(); }

private:
    std::shared_ptr<SimulatedAd> ad;
    std::string adUnitId;
};

// Unlike the other two, it has no ad unit of its own: each LoadAd names one, so the same object
// can serve several units in turn.
class DesktopRewardedVideo : public RewardedVideoAd {
public:
    explicit DesktopRewardedVideo(std::shared_ptr<SimulatedAd> simulated) : ad(std::move(simulated)) {}

    void SetListener(RewardedAdListener listener) override { ad->SetListener(std::move(listener)); }
    void LoadAd(const AdRequest&, const std::string& adUnitId) override { ad->Request(adUnitId); }
    bool IsLoaded() const override { return ad->IsLoaded(); }
    void Show() override { ad->Show(); }

private:
    std::shared_ptr<SimulatedAd> ad;
};

} // namespace

// Members are initialized in the order the header declares them. settings must stay ahead of seeds
// and network, which both read the validated copy.
DesktopAdvertising::DesktopAdvertising(DesktopAdvertisingSettings requested)
    : settings(Validated(requested)), seeds(settings.seed), network(MakeNetwork(settings.thread)) {}

// The thread goes first, so that nothing puts an ad back on the overlay once it is cleared.
DesktopAdvertising::~DesktopAdvertising() {
    network.reset();
    AdOverlay::Clear();
}

// Only logs: the queue exists since construction, and appId is not kept.
void DesktopAdvertising::Initialize(const std::string& appId) {
    Log::Info("Advertising: the simulated network serves test ads for the app \"" + appId + "\"" +
              (settings.offline ? "; it is offline, so every request fails" : ""));
}

// Each call draws the next seed, so the seeds depend on the order in which ads are made. Replaying
// a run takes the same settings.seed and the same order of creation.
DesktopAdvertisingSettings DesktopAdvertising::NextAdSettings() {
    DesktopAdvertisingSettings adSettings = settings;
    adSettings.seed = seeds();
    return adSettings;
}

// Serials start at 1 and are shared by all formats: a banner followed by an interstitial get 1 and
// 2.
AdSender DesktopAdvertising::NextSender(AdFormat format, const std::string& adUnitId) {
    return {format, adUnitId, ++lastSerial};
}

// Size and position are unused here. NextSender and NextAdSettings may be evaluated in either
// order, which is harmless because one advances only lastSerial and the other only seeds.
std::unique_ptr<BannerView> DesktopAdvertising::CreateBanner(const std::string& adUnitId, AdSize,
                                                             AdPosition) {
    return std::make_unique<DesktopBanner>(
        std::make_shared<SimulatedAd>(NextSender(AdFormat::Banner, adUnitId), NextAdSettings(), network),
        adUnitId);
}

std::unique_ptr<InterstitialAd> DesktopAdvertising::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<DesktopInterstitial>(
        std::make_shared<SimulatedAd>(NextSender(AdFormat::Interstitial, adUnitId), NextAdSettings(),
                                      network),
        adUnitId);
}

// Made on the first call, which is when it takes its serial and seed; later calls return the same
// object, so its callers share one listener and one load. The sender's ad unit is empty because
// the unit arrives with LoadAd.
std::shared_ptr<RewardedVideoAd> DesktopAdvertising::RewardedVideo() {
    if (!rewardedVideo) {
        rewardedVideo = std::make_shared<DesktopRewardedVideo>(
            std::make_shared<SimulatedAd>(NextSender(AdFormat::Rewarded, ""), NextAdSettings(), network));
    }
    return rewardedVideo;
}

} // namespace engine
