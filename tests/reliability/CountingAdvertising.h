#pragma once

#include "engine/platform/AdvertisingClient.h"

#include <memory>
#include <string>

namespace reliability {

// An advertising client that hands every call to another one and keeps count of how the game uses the
// service, per ad kind. Calls come on the main thread and the service's answers on its own; counts() may be
// read on any thread.
class CountingAdvertising : public engine::AdvertisingClient {
public:
    struct Counts {
        int requests = 0;
        // Requests made while the kind's previous request was unanswered and younger than the patience, in
        // seconds of unscaled time, after which a client may give it up as lost.
        int overlapping = 0;
        int loaded = 0;
        int failed = 0;
        // Shows that found an ad loaded.
        int shows = 0;
        // Rewards the service granted.
        int rewards = 0;
        // The kind's latest request is unanswered.
        bool pending = false;
    };

    CountingAdvertising(std::unique_ptr<engine::AdvertisingClient> service, double patience);

    void Initialize(const std::string& appId) override;
    std::unique_ptr<engine::BannerView> CreateBanner(const std::string& adUnitId, engine::AdSize size,
                                                     engine::AdPosition position) override;
    std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<engine::RewardedVideoAd> RewardedVideo() override;

    Counts counts(engine::AdFormat format) const;

private:
    class Ledger;
    class Banner;
    class Interstitial;
    class Video;

    std::unique_ptr<engine::AdvertisingClient> service;
    std::shared_ptr<Ledger> ledger;
    std::shared_ptr<engine::RewardedVideoAd> rewardedVideo;
};

} // namespace reliability
