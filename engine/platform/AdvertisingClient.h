#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

// Which ad object raised a callback. A value, so that it stays valid after the object is gone.
struct AdSender {
    AdFormat format = AdFormat::Banner;
    std::string adUnitId;
    // Tells the ad objects of one client apart: 1 for its first, then counting up.
    std::uint64_t serial = 0;

    bool operator==(const AdSender&) const = default;
};

// The plain arguments of a callback: the service reports nothing beyond the sender.
struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
    std::string message;
};

// What a rewarded video grants once watched to the end.
struct Reward {
    std::string type;
    double amount = 0;

    bool operator==(const Reward&) const = default;
};

// A default request: no keywords, no test devices, no extras.
struct AdRequest {};

// The only banner size and place the game uses: the full screen width, as tall as the screen's size calls
// for, at the bottom edge.
enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };

using AdCallback = std::function<void(const AdSender&, const AdEventArgs&)>;
using AdFailedToLoadCallback = std::function<void(const AdSender&, const AdFailedToLoadEventArgs&)>;
using RewardCallback = std::function<void(const AdSender&, const Reward&)>;

// The callbacks of a banner view or an interstitial. An empty function is skipped.
struct AdListener {
    AdCallback loaded;
    AdFailedToLoadCallback failedToLoad;
    // The ad covers the game: an interstitial shows, or a tap on a banner opens what it advertises.
    AdCallback opening;
    AdCallback closed;
    // A tap on the ad is taking the player out of the game.
    AdCallback leavingApplication;
};

// The callbacks of the rewarded video: those of any ad, the start of the video and its reward.
struct RewardedAdListener {
    AdCallback loaded;
    AdFailedToLoadCallback failedToLoad;
    AdCallback opening;
    AdCallback started;
    RewardCallback rewarded;
    AdCallback closed;
    AdCallback leavingApplication;
};

// A banner view for one ad unit. It shows once it is asked to and has loaded an ad; destroying the view
// takes it off the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    // Replaces the listener; a callback already on its way may still reach the old one.
    virtual void SetListener(AdListener listener) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
};

// A full-screen ad for one ad unit. LoadAd loads an ad into it; once shown it no longer reports loaded, so
// the owner requests a fresh one.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    // Replaces the listener; a callback already on its way may still reach the old one.
    virtual void SetListener(AdListener listener) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad; with nothing loaded it does nothing.
    virtual void Show() = 0;
};

// The service's one rewarded-video object, loaded for an ad unit per request. Once shown it no longer
// reports loaded. The reward arrives only for a video watched to the end.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;

    // Replaces the listener; a callback already on its way may still reach the old one.
    virtual void SetListener(RewardedAdListener listener) = 0;
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; with nothing loaded it does nothing.
    virtual void Show() = 0;
};

// The advertising service as the game sees it. Every operation, and every operation of the ad objects it
// makes, is called on the main thread. Callbacks may arrive on a thread of the service's own at any time
// after the call that causes them; a listener that needs the main thread hands them over
// (engine::MainThread::Post). Ad objects stay safe to use after the client that made them is gone; their
// requests then never complete.
class AdvertisingClient {
public:
    virtual ~AdvertisingClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    // The same object at every call.
    virtual std::shared_ptr<RewardedVideoAd> RewardedVideo() = 0;
};

} // namespace engine
