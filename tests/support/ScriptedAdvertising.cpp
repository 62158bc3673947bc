/*
 * Plays an advertising service whose answers come from the test. Every ad object the client
 * creates wraps an Entry in a shared Record; the game's calls change that entry, and the test
 * reads copies of it or picks the newest one to send a callback from. One mutex guards the
 * entries, and listeners are copied out and called after it is released. Callbacks run on the
 * client's own thread while the caller waits for them, so game and test code never run at the same
 * moment as a callback they triggered.
 */
#include "tests/support/ScriptedAdvertising.h"

#include "engine/platform/Advertising.h"
#include "engine/platform/DelayedTaskThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>

namespace testing_support {

using engine::AdFormat;

const engine::Reward ScriptedAdvertising::SentReward{"coins", 2};

namespace {

constexpr const char* OfflineMessage = "no network connection";

// Runs the task on the thread and returns once it has run.
void RunOn(engine::DelayedTaskThread& thread, const std::function<void()>& task) {
    // The task and the promise are captured by reference, which holds because this function waits
    // until both have been used. It must not be called from the thread itself: the wait would hold
    // up the very task it waits for.
    std::promise<void> done;
    thread.Post(std::chrono::milliseconds(0), [&] {
        task();
        done.set_value();
    });
    done.get_future().wait();
}

// Widens a plain listener to the rewarded kind, so that one Entry type serves all formats. The two
// empty places are started and rewarded, which then do nothing when sent.
engine::RewardedAdListener WithoutVideoCallbacks(engine::AdListener listener) {
    return {std::move(listener.loaded),
            std::move(listener.failedToLoad),
            std::move(listener.opening),
            {},
            {},
            std::move(listener.closed),
            std::move(listener.leavingApplication)};
}

void Call(const engine::RewardedAdListener& listener, const engine::AdSender& sender,
          ScriptedAdvertising::Callback callback) {
    using Callback = ScriptedAdvertising::Callback;
    // The game may leave a handler unset, and calling an empty std::function would throw.
    const auto plain = [&](const engine::AdCallback& notify) {
        if (notify) {
            notify(sender, {});
        }
    };
    switch (callback) {
    case Callback::Loaded:
        plain(listener.loaded);
        break;
    case Callback::FailedToLoad:
        if (listener.failedToLoad) {
            listener.failedToLoad(sender, {ScriptedAdvertising::FailureMessage});
        }
        break;
    case Callback::Opening:
        plain(listener.opening);
        break;
    case Callback::Started:
        plain(listener.started);
        break;
    case Callback::Rewarded:
        if (listener.rewarded) {
            listener.rewarded(sender, ScriptedAdvertising::SentReward);
        }
        break;
    case Callback::Closed:
        plain(listener.closed);
        break;
    case Callback::LeavingApplication:
        plain(listener.leavingApplication);
        break;
    }
}

} // namespace

// Shared with the ad objects, so that they stay valid after the client is replaced.
struct ScriptedAdvertising::Record {
    // What the test sees of an ad object, with the listener that its callbacks go to.
    struct Entry {
        Ad ad;
        engine::RewardedAdListener listener;
    };

    mutable std::mutex mutex;
    std::vector<std::string> initializations;
    std::vector<std::shared_ptr<Entry>> entries;
    bool offline = false;
    std::uint64_t lastSerial = 0;
    // Weak, so that an ad object outliving the client does not keep the thread alive through the
    // record.
    std::weak_ptr<engine::DelayedTaskThread> thread;

    // Serials run across all formats from 1: a banner followed by an interstitial get 1 and 2.
    std::shared_ptr<Entry> Add(AdFormat format, const std::string& adUnitId) {
        std::lock_guard lock(mutex);
        entries.push_back(std::make_shared<Entry>(Entry{{{format, adUnitId, ++lastSerial}}, {}}));
        return entries.back();
    }

    void SetListener(Entry& entry, engine::RewardedAdListener listener) {
        std::lock_guard lock(mutex);
        entry.listener = std::move(listener);
    }

    // Online, the request stays pending until Send answers it. Offline, it is never pending and
    // the failure has been delivered by the time this returns.
    void Request(Entry& entry, const std::string& adUnitId) {
        engine::RewardedAdListener listener;
        engine::AdSender sender;
        {
            std::lock_guard lock(mutex);
            ++entry.ad.requests;
            entry.ad.sender.adUnitId = adUnitId;
            // A new request discards an ad loaded earlier.
            entry.ad.loaded = false;
            entry.ad.pending = !offline;
            if (!offline) {
                return;
            }
            // Copied under the lock and used after it, because the mutex is not recursive and a
            // handler that asks IsLoaded would otherwise block for good.
            listener = entry.listener;
            sender = entry.ad.sender;
        }
        // Once the client is gone the lock yields null, and the offline failure is not delivered.
        if (const std::shared_ptr<engine::DelayedTaskThread> sending = thread.lock()) {
            RunOn(*sending, [&] {
                if (listener.failedToLoad) {
                    listener.failedToLoad(sender, {OfflineMessage});
                }
            });
        }
    }

    bool IsLoaded(const Entry& entry) const {
        std::lock_guard lock(mutex);
        return entry.ad.loaded;
    }

    void Show(Entry& entry) {
        std::lock_guard lock(mutex);
        ++entry.ad.shows;
        // An ad is used up by showing it, so IsLoaded is false until another one loads.
        entry.ad.loaded = false;
    }

    void Release(Entry& entry) {
        std::lock_guard lock(mutex);
        // The entry stays in the list, so a test can still read a destroyed ad, and it still
        // counts when the newest is looked for.
        entry.ad.released = true;
    }
};

class ScriptedAdvertising::Banner : public engine::BannerView {
public:
    Banner(std::shared_ptr<Record> record, std::shared_ptr<Record::Entry> entry)
        : record(std::move(record)), entry(std::move(entry)) {}
    ~Banner() override { record->Release(*entry); }

    void SetListener(engine::AdListener listener) override {
        record->SetListener(*entry, WithoutVideoCallbacks(std::move(listener)));
    }
    // A banner requests with the unit id it was created with.
    void LoadAd(const engine::AdRequest&) override { record->Request(*entry, entry->ad.sender.adUnitId); }
    void Show() override { record->Show(*entry); }

private:
    std::shared_ptr<Record> record;
    std::shared_ptr<Record::Entry> entry;
};

class ScriptedAdvertising::Interstitial : public engine::InterstitialAd {
public:
    Interstitial(std::shared_ptr<Record> record, std::shared_ptr<Record::Entry> entry)
        : record(std::move(record)), entry(std::move(entry)) {}
    ~Interstitial() override { record->Release(*entry); }

    void SetListener(engine::AdListener listener) override {
        record->SetListener(*entry, WithoutVideoCallbacks(std::move(listener)));
    }
    void LoadAd(const engine::AdRequest&) override { record->Request(*entry, entry->ad.sender.adUnitId); }
    bool IsLoaded() const override { return record->IsLoaded(*entry); }
    void Show() override { record->Show(*entry); }

private:
    std::shared_ptr<Record> record;
    std::shared_ptr<Record::Entry> entry;
};

// Unlike the other two, it does not mark its entry released when destroyed.
class ScriptedAdvertising::Video : public engine::RewardedVideoAd {
public:
    Video(std::shared_ptr<Record> record, std::shared_ptr<Record::Entry> entry)
        : record(std::move(record)), entry(std::move(entry)) {}

    void SetListener(engine::RewardedAdListener listener) override {
        record->SetListener(*entry, std::move(listener));
    }
    void LoadAd(const engine::AdRequest&, const std::string& adUnitId) override {
        // The unit id comes with each request and replaces the one in the entry, which starts out
        // empty.
        record->Request(*entry, adUnitId);
    }
    bool IsLoaded() const override { return record->IsLoaded(*entry); }
    void Show() override { record->Show(*entry); }

private:
    std::shared_ptr<Record> record;
    std::shared_ptr<Record::Entry> entry;
};

ScriptedAdvertising& ScriptedAdvertising::Install() {
    auto client = std::make_unique<ScriptedAdvertising>();
    ScriptedAdvertising& installed = *client;
    engine::Advertising::SetClient(std::move(client));
    return installed;
}

ScriptedAdvertising::ScriptedAdvertising()
    : record(std::make_shared<Record>()), thread(std::make_shared<engine::DelayedTaskThread>()) {
    record->thread = thread;
    // RunOn waits, so senderThread is set before the constructor returns.
    RunOn(*thread, [this] { senderThread = std::this_thread::get_id(); });
}

ScriptedAdvertising::~ScriptedAdvertising() = default;

void ScriptedAdvertising::Initialize(const std::string& appId) {
    std::lock_guard lock(record->mutex);
    record->initializations.push_back(appId);
}

std::unique_ptr<engine::BannerView> ScriptedAdvertising::CreateBanner(const std::string& adUnitId,
                                                                      engine::AdSize, engine::AdPosition) {
    return std::make_unique<Banner>(record, record->Add(AdFormat::Banner, adUnitId));
}

std::unique_ptr<engine::InterstitialAd> ScriptedAdvertising::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<Interstitial>(record, record->Add(AdFormat::Interstitial, adUnitId));
}

std::shared_ptr<engine::RewardedVideoAd> ScriptedAdvertising::RewardedVideo() {
    // Created on first use and then shared, so the record holds at most one rewarded entry.
    if (!rewardedVideo) {
        rewardedVideo = std::make_shared<Video>(record, record->Add(AdFormat::Rewarded, ""));
    }
    return rewardedVideo;
}

void ScriptedAdvertising::Send(AdFormat format, Callback callback) {
    engine::RewardedAdListener listener;
    engine::AdSender sender;
    {
        std::lock_guard lock(record->mutex);
        std::shared_ptr<Record::Entry> entry;
        for (const std::shared_ptr<Record::Entry>& candidate : record->entries) {
            if (candidate->ad.sender.format == format) {
                // No break, so the last match wins: with a banner and then two interstitials,
                // Interstitial picks the third entry.
                entry = candidate;
            }
        }
        if (!entry) {
            ADD_FAILURE() << "no ad object of that format to send from";
            return;
        }
        // The state changes before the callback runs, so a handler that asks IsLoaded already sees
        // the answer. Other callbacks leave both flags alone.
        if (callback == Callback::Loaded || callback == Callback::FailedToLoad) {
            entry->ad.loaded = callback == Callback::Loaded;
            entry->ad.pending = false;
        }
        listener = entry->listener;
        sender = entry->ad.sender;
    }
    // Outside the locked block, since a handler may call back into its ad object, which takes the
    // same mutex.
    RunOn(*thread, [&] { Call(listener, sender, callback); });
}

void ScriptedAdvertising::SetLoaded(AdFormat format, bool loaded) {
    std::lock_guard lock(record->mutex);
    // Walks from the back, so the first match is the newest. Unlike Send, this leaves pending as
    // it was.
    for (auto entry = record->entries.rbegin(); entry != record->entries.rend(); ++entry) {
        if ((*entry)->ad.sender.format == format) {
            (*entry)->ad.loaded = loaded;
            return;
        }
    }
    ADD_FAILURE() << "no ad object of that format to load";
}

void ScriptedAdvertising::SetOffline(bool offline) {
    std::lock_guard lock(record->mutex);
    // Read when a request is made, so one already pending stays pending.
    record->offline = offline;
}

std::vector<std::string> ScriptedAdvertising::initializations() const {
    std::lock_guard lock(record->mutex);
    return record->initializations;
}

std::vector<ScriptedAdvertising::Ad> ScriptedAdvertising::ads(AdFormat format) const {
    std::lock_guard lock(record->mutex);
    // Copies, which do not follow later calls; ask again after each step.
    std::vector<Ad> found;
    for (const std::shared_ptr<Record::Entry>& entry : record->entries) {
        if (entry->ad.sender.format == format) {
            found.push_back(entry->ad);
        }
    }
    return found;
}

ScriptedAdvertising::Ad ScriptedAdvertising::newest(AdFormat format) const {
    const std::vector<Ad> found = ads(format);
    if (found.empty()) {
        ADD_FAILURE() << "no ad object of that format";
        // ADD_FAILURE does not stop the test, so a default Ad is returned for the caller to go on
        // with.
        return {};
    }
    return found.back();
}

} // namespace testing_support
