/*
 * Runs the life cycle of the ad objects: start-up creates, wires and loads them, a routine then
 * keeps an interstitial and a rewarded video on hand, and service callbacks come back out as
 * events. Each wired callback passes through HandOver to the main thread, where the end of a load
 * first clears its in-flight mark and the event is raised after that. Begin, End and NeedsRequest
 * work on one PendingRequest per kind, which the routine consults before it loads again.
 */
#include "game/ads/AdmobBackground.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Advertising.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

#include <functional>
#include <utility>

namespace game {

namespace {

using engine::AdSender;

// Seconds between two reload checks. A lost request is noticed at the first check after
// requestTimeout has passed, so up to about a second late.
constexpr float ReloadInterval = 1;

// A listener for one service callback: it hands the callback to the main thread and raises the event
// there, after the bookkeeping step if there is one, unless the facade has gone meanwhile. It may run on
// any thread, so it touches nothing but its own copies.
template <class Args, class EventType>
std::function<void(const AdSender&, const Args&)> HandOver(engine::Ref<AdmobBackground> facade,
                                                           EventType& (AdmobBackground::*event)(),
                                                           std::function<void(AdmobBackground&)> first = {}) {
    // The event is kept as a pointer to its accessor and resolved only on the main thread, through
    // a facade just found alive, so no reference into the facade is held while it could vanish.
    return [facade = std::move(facade), event, first = std::move(first)](const AdSender& sender,
                                                                         const Args& args) {
        // Sender and arguments are captured by value, because the posted task can run after this
        // callback has returned and its references have ended.
        engine::MainThread::Post([facade, event, first, sender, args] {
            if (!facade) {
                return;
            }
            // Empty for callbacks that do not end a load; calling an empty std::function would
            // throw.
            if (first) {
                first(*facade);
            }
            ((*facade).*event)().Invoke(sender, args);
        });
    };
}

} // namespace

void AdmobBackground::Awake() {
    if (!startedFlag) {
        OnInstanceResolved();
    }
}

void AdmobBackground::OnInstanceResolved() {
    if (startedFlag) {
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    for (const auto& [field, id] :
         {std::pair{"appId", &appId}, std::pair{"adUnitIdInterstitial", &adUnitIdInterstitial},
          std::pair{"adUnitIdRewarded", &adUnitIdRewarded}, std::pair{"adUnitIdBanner", &adUnitIdBanner}}) {
        if (id->empty()) {
            engine::Log::Error(std::string(field) + " is empty");
        }
    }
    engine::Advertising::Client().Initialize(appId);
    if (bannerEnabled) {
        ShowBanner();
    }
    RequestInterstitial();
    // The wiring and RequestRewarded both dereference this pointer without a check, so it has to
    // be fetched before them. The interstitial needs no such step, as its request creates the
    // object.
    rewardedVideo = engine::Advertising::Client().RewardedVideo();
    WireRewardedEvents();
    RequestRewarded();
    StartRoutine(ReloadRoutine());
    startedFlag = true;
}

// The rewarded video may outlive this component with its listeners still set; they hold only a
// Ref, which HandOver tests before it raises anything.
void AdmobBackground::OnDestroy() {
    banner.reset();
    interstitial.reset();
}

void AdmobBackground::ShowInterstitialAd() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
    }
}

void AdmobBackground::ShowRewardedAd() {
    if (IsRewardedAdLoaded()) {
        rewardedVideo->Show();
    }
}

// Also false before start-up, while the pointer is still null, which lets ShowRewardedAd
// dereference it after this one check.
bool AdmobBackground::IsRewardedAdLoaded() const {
    return rewardedVideo && rewardedVideo->IsLoaded();
}

// Creates the banner on first use and reuses it afterwards, without waiting for its load to
// finish. The banner has no PendingRequest, so the reload routine does not ask for it again.
void AdmobBackground::ShowBanner() {
    if (!banner) {
        CreateBanner();
    }
    banner->Show();
}

void AdmobBackground::CreateBanner() {
    banner = engine::Advertising::Client().CreateBanner(adUnitIdBanner, engine::AdSize::SmartBanner,
                                                        engine::AdPosition::Bottom);
    WireBannerEvents();
    banner->LoadAd(engine::AdRequest{});
}

// Begin comes first because it raises the number that the new object's listeners are bound to. If
// request 1 times out, its replacement is number 2; a late load end from the first object then
// calls End with 1 and changes nothing.
void AdmobBackground::RequestInterstitial() {
    Begin(interstitialRequest);
    interstitial = engine::Advertising::Client().CreateInterstitial(adUnitIdInterstitial);
    WireInterstitialEvents(interstitialRequest.number);
    interstitial->LoadAd(engine::AdRequest{});
}

// Repeats only the load: the shared object and its listeners stay the same for every request.
void AdmobBackground::RequestRewarded() {
    Begin(rewardedRequest);
    rewardedVideo->LoadAd(engine::AdRequest{}, adUnitIdRewarded);
}

void AdmobBackground::WireBannerEvents() {
    const engine::Ref<AdmobBackground> self(this);
    using engine::AdEventArgs;
    banner->SetListener({
        .loaded = HandOver<AdEventArgs>(self, &AdmobBackground::BannerLoaded),
        .failedToLoad = HandOver<engine::AdFailedToLoadEventArgs>(self, &AdmobBackground::BannerFailedToLoad),
        .opening = HandOver<AdEventArgs>(self, &AdmobBackground::BannerOpening),
        .closed = HandOver<AdEventArgs>(self, &AdmobBackground::BannerClosed),
        .leavingApplication = HandOver<AdEventArgs>(self, &AdmobBackground::BannerLeavingApplication),
    });
}

// The load's end is bound to the request that made this object, so a late callback of a replaced object
// cannot end the current request.
void AdmobBackground::WireInterstitialEvents(std::uint64_t request) {
    const engine::Ref<AdmobBackground> self(this);
    // Only the bookkeeping ignores an outdated number; the event itself is still raised for such a
    // callback.
    const auto endLoad = [request](AdmobBackground& facade) { End(facade.interstitialRequest, request); };
    using engine::AdEventArgs;
    interstitial->SetListener({
        .loaded = HandOver<AdEventArgs>(self, &AdmobBackground::InterstitialLoaded, endLoad),
        .failedToLoad = HandOver<engine::AdFailedToLoadEventArgs>(
            self, &AdmobBackground::InterstitialFailedToLoad, endLoad),
        .opening = HandOver<AdEventArgs>(self, &AdmobBackground::InterstitialOpening),
        .closed = HandOver<AdEventArgs>(self, &AdmobBackground::InterstitialClosed),
        .leavingApplication = HandOver<AdEventArgs>(self, &AdmobBackground::InterstitialLeavingApplication),
    });
}

// The shared object is wired once; each of its load ends belongs to its latest request.
void AdmobBackground::WireRewardedEvents() {
    const engine::Ref<AdmobBackground> self(this);
    // The number is read when the callback is handled, not when it is wired, so one wiring serves
    // all later requests.
    const auto endLoad = [](AdmobBackground& facade) {
        End(facade.rewardedRequest, facade.rewardedRequest.number);
    };
    using engine::AdEventArgs;
    rewardedVideo->SetListener({
        .loaded = HandOver<AdEventArgs>(self, &AdmobBackground::RewardedLoaded, endLoad),
        .failedToLoad =
            HandOver<engine::AdFailedToLoadEventArgs>(self, &AdmobBackground::RewardedFailedToLoad, endLoad),
        .opening = HandOver<AdEventArgs>(self, &AdmobBackground::RewardedOpening),
        .started = HandOver<AdEventArgs>(self, &AdmobBackground::RewardedStarted),
        .rewarded = HandOver<engine::Reward>(self, &AdmobBackground::RewardEarned),
        .closed = HandOver<AdEventArgs>(self, &AdmobBackground::RewardedClosed),
        .leavingApplication = HandOver<AdEventArgs>(self, &AdmobBackground::RewardedLeavingApplication),
    });
}

engine::Routine AdmobBackground::ReloadRoutine() {
    while (true) {
        // Waiting first gives the requests made at start-up an interval before they are checked.
        co_await engine::WaitForSecondsRealtime{ReloadInterval};
        if (NeedsRequest(interstitialRequest, interstitial && interstitial->IsLoaded())) {
            RequestInterstitial();
        }
        if (NeedsRequest(rewardedRequest, IsRewardedAdLoaded())) {
            RequestRewarded();
        }
    }
}

// A request that has ended without leaving a loaded ad is renewed at the next check, with no
// further delay. One still in flight is given its time: made at 10 with a timeout of 30, it is
// kept at 40, as the comparison is strict, and replaced at 40.5.
bool AdmobBackground::NeedsRequest(const PendingRequest& request, bool loaded) const {
    if (loaded) {
        return false;
    }
    return !request.inFlight || engine::Time::unscaledTimeAsDouble() - request.since > requestTimeout;
}

// Restarts the clock as well, so a request that replaces a lost one gets the full requestTimeout.
void AdmobBackground::Begin(PendingRequest& request) {
    request.inFlight = true;
    request.since = engine::Time::unscaledTimeAsDouble();
    ++request.number;
}

void AdmobBackground::End(PendingRequest& request, std::uint64_t number) {
    if (request.number == number) {
        request.inFlight = false;
    }
}

} // namespace game
