/*
 * Puts a counting layer between the game and an advertising client. Each ad object handed out
 * wraps the real one, notes loads and shows in a shared Ledger and passes the call on. SetListener
 * swaps the game's callbacks for ones that record the service's answer before calling the
 * originals. The Ledger is held by shared_ptr in the client, the wrappers and the callbacks, so a
 * late answer still has somewhere to count, and its mutex covers calls and answers arriving on
 * different threads.
 */
#include "tests/reliability/CountingAdvertising.h"

#include "engine/runtime/Time.h"

#include <array>
#include <mutex>
#include <type_traits>

namespace reliability {

using engine::AdFormat;

// Holds the counters for each ad format. Its mutex is not recursive and is never held while a game
// callback runs, so a callback may request or show another ad.
class CountingAdvertising::Ledger {
public:
    explicit Ledger(double patience) : patience(patience) {}

    void Request(AdFormat format) {
        const double now = engine::Time::unscaledTimeAsDouble();
        std::lock_guard lock(mutex);
        Kind& kind = Of(format);
        ++kind.counts.requests;
        // With a patience of 60, a request at 10 s and another at 30 s overlap, as 20 < 60. The
        // clock then restarts at 30, so a third at 95 s, still without an answer, does not: 65 is
        // past the patience.
        if (kind.pending && now - kind.since < patience) {
            ++kind.counts.overlapping;
        }
        kind.pending = true;
        kind.since = now;
    }

    void Show(AdFormat format) {
        std::lock_guard lock(mutex);
        ++Of(format).counts.shows;
    }

    Counts Read(AdFormat format) {
        std::lock_guard lock(mutex);
        // The pending flag lives in Kind, not in its counts, so it is filled in on the copy. Both
        // are taken under one lock and so belong to the same moment.
        Counts counts = Of(format).counts;
        counts.pending = Of(format).pending;
        return counts;
    }

    // The listener with its load answers, and its rewards if it has any, counted before they go on.
    template <class Listener>
    static Listener Counted(const std::shared_ptr<Ledger>& ledger, AdFormat format, Listener listener) {
        // The original callback moves into the new one, which may find it empty and then only
        // counts. Counting first clears pending, so a game that requests again from inside its
        // callback is not charged with an overlap.
        listener.loaded = [ledger, format, loaded = std::move(listener.loaded)](
                              const engine::AdSender& sender, const engine::AdEventArgs& args) {
            ledger->Answer(format, true);
            if (loaded) {
                loaded(sender, args);
            }
        };
        listener.failedToLoad = [ledger, format, failed = std::move(listener.failedToLoad)](
                                    const engine::AdSender& sender,
                                    const engine::AdFailedToLoadEventArgs& args) {
            ledger->Answer(format, false);
            if (failed) {
                failed(sender, args);
            }
        };
        // For a plain AdListener this branch is discarded at compile time, so that type needs no
        // rewarded member.
        if constexpr (std::is_same_v<Listener, engine::RewardedAdListener>) {
            listener.rewarded = [ledger, rewarded = std::move(listener.rewarded)](
                                    const engine::AdSender& sender, const engine::Reward& reward) {
                ledger->Reward();
                if (rewarded) {
                    rewarded(sender, reward);
                }
            };
        }
        return listener;
    }

private:
    struct Kind {
        Counts counts;
        bool pending = false;
        double since = 0;
    };

    // The format's numeric value is the index, unchecked, so it must stay within 0 to 2; a new
    // format needs a larger array. Callers must already hold the mutex.
    Kind& Of(AdFormat format) { return kinds[static_cast<std::size_t>(format)]; }

    void Answer(AdFormat format, bool loaded) {
        std::lock_guard lock(mutex);
        Kind& kind = Of(format);
        kind.pending = false;
        ++(loaded ? kind.counts.loaded : kind.counts.failed);
    }

    void Reward() {
        std::lock_guard lock(mutex);
        ++Of(AdFormat::Rewarded).counts.rewards;
    }

    const double patience;
    std::mutex mutex;
    std::array<Kind, 3> kinds;
};

class CountingAdvertising::Banner : public engine::BannerView {
public:
    Banner(std::shared_ptr<Ledger> ledger, std::unique_ptr<engine::BannerView> banner)
        : ledger(std::move(ledger)), banner(std::move(banner)) {}

    void SetListener(engine::AdListener listener) override {
        banner->SetListener(Ledger::Counted(ledger, AdFormat::Banner, std::move(listener)));
    }
    void LoadAd(const engine::AdRequest& request) override {
        // Recorded before the call goes on, because an answer could arrive before LoadAd returns;
        // counted afterwards, the request would then look unanswered. The other two wrappers keep
        // the same order.
        ledger->Request(AdFormat::Banner);
        banner->LoadAd(request);
    }
    // Banner shows are not counted, so shows stays 0 for this format.
    void Show() override { banner->Show(); }

private:
    std::shared_ptr<Ledger> ledger;
    std::unique_ptr<engine::BannerView> banner;
};

class CountingAdvertising::Interstitial : public engine::InterstitialAd {
public:
    Interstitial(std::shared_ptr<Ledger> ledger, std::unique_ptr<engine::InterstitialAd> ad)
        : ledger(std::move(ledger)), ad(std::move(ad)) {}

    void SetListener(engine::AdListener listener) override {
        ad->SetListener(Ledger::Counted(ledger, AdFormat::Interstitial, std::move(listener)));
    }
    void LoadAd(const engine::AdRequest& request) override {
        ledger->Request(AdFormat::Interstitial);
        ad->LoadAd(request);
    }
    bool IsLoaded() const override { return ad->IsLoaded(); }
    void Show() override {
        // Asked before the call is passed on, since showing may use up the loaded ad. A show
        // without an ad still reaches the client but leaves the count alone.
        if (ad->IsLoaded()) {
            ledger->Show(AdFormat::Interstitial);
        }
        ad->Show();
    }

private:
    std::shared_ptr<Ledger> ledger;
    std::unique_ptr<engine::InterstitialAd> ad;
};

class CountingAdvertising::Video : public engine::RewardedVideoAd {
public:
    Video(std::shared_ptr<Ledger> ledger, std::shared_ptr<engine::RewardedVideoAd> video)
        : ledger(std::move(ledger)), video(std::move(video)) {}

    void SetListener(engine::RewardedAdListener listener) override {
        video->SetListener(Ledger::Counted(ledger, AdFormat::Rewarded, std::move(listener)));
    }
    void LoadAd(const engine::AdRequest& request, const std::string& adUnitId) override {
        ledger->Request(AdFormat::Rewarded);
        video->LoadAd(request, adUnitId);
    }
    bool IsLoaded() const override { return video->IsLoaded(); }
    void Show() override {
        if (video->IsLoaded()) {
            ledger->Show(AdFormat::Rewarded);
        }
        video->Show();
    }

private:
    std::shared_ptr<Ledger> ledger;
    std::shared_ptr<engine::RewardedVideoAd> video;
};

CountingAdvertising::CountingAdvertising(std::unique_ptr<engine::AdvertisingClient> client, double patience)
    : service(std::move(client)), ledger(std::make_shared<Ledger>(patience)) {}

void CountingAdvertising::Initialize(const std::string& appId) {
    service->Initialize(appId);
}

std::unique_ptr<engine::BannerView> CountingAdvertising::CreateBanner(const std::string& adUnitId,
                                                                      engine::AdSize size,
                                                                      engine::AdPosition position) {
    return std::make_unique<Banner>(ledger, service->CreateBanner(adUnitId, size, position));
}

std::unique_ptr<engine::InterstitialAd> CountingAdvertising::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<Interstitial>(ledger, service->CreateInterstitial(adUnitId));
}

std::shared_ptr<engine::RewardedVideoAd> CountingAdvertising::RewardedVideo() {
    // The wrapper is made once and kept, so repeated calls return the same object and the listener
    // is not wrapped twice over.
    if (!rewardedVideo) {
        rewardedVideo = std::make_shared<Video>(ledger, service->RewardedVideo());
    }
    return rewardedVideo;
}

CountingAdvertising::Counts CountingAdvertising::counts(AdFormat format) const {
    return ledger->Read(format);
}

} // namespace reliability
