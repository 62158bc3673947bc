#pragma once

#include "engine/platform/AdvertisingClient.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class DelayedTaskThread;
} // namespace engine

namespace testing_support {

// An advertising client for tests, in which the test plays the service. It records every call the game
// makes; no request completes, no ad shows and no reward comes until the test sends the callback. Callbacks
// arrive on the client's own thread, as a real service's do: each Send returns once they have run there.
// Offline, every request fails at once, from that thread too.
//
// Install it with Install(), which hands it to engine::Advertising for the rest of the run (the run's end
// removes it), and keep the reference to script and read it.
class ScriptedAdvertising : public engine::AdvertisingClient {
public:
    enum class Callback { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

    // One ad object as the game has used it.
    struct Ad {
        engine::AdSender sender;
        int requests = 0;
        // Show calls, loaded or not.
        int shows = 0;
        bool loaded = false;
        // A request that has had no answer yet.
        bool pending = false;
        bool released = false;
    };

    // What a sent failure says, and what a sent reward grants.
    static constexpr const char* FailureMessage = "no fill";
    static const engine::Reward SentReward;

    static ScriptedAdvertising& Install();

    ScriptedAdvertising();
    ~ScriptedAdvertising() override;

    void Initialize(const std::string& appId) override;
    std::unique_ptr<engine::BannerView> CreateBanner(const std::string& adUnitId, engine::AdSize size,
                                                     engine::AdPosition position) override;
    std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<engine::RewardedVideoAd> RewardedVideo() override;

    // Sends the callback from the newest ad object of the format. Loaded and FailedToLoad answer its
    // request: loaded, or not, and no longer pending.
    void Send(engine::AdFormat format, Callback callback);
    // The newest object of the format is loaded, or not, without any callback.
    void SetLoaded(engine::AdFormat format, bool loaded);
    void SetOffline(bool offline);

    std::vector<std::string> initializations() const;
    // Every object of the format, oldest first; the rewarded video is one object.
    std::vector<Ad> ads(engine::AdFormat format) const;
    // The newest object of the format; the test fails if there is none.
    Ad newest(engine::AdFormat format) const;
    // The thread every callback is sent on.
    std::thread::id callbackThread() const { return senderThread; }

private:
    struct Record;
    class Banner;
    class Interstitial;
    class Video;

    std::shared_ptr<Record> record;
    std::shared_ptr<engine::DelayedTaskThread> thread;
    std::thread::id senderThread;
    std::shared_ptr<engine::RewardedVideoAd> rewardedVideo;
};

} // namespace testing_support
