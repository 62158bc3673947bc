#pragma once

#include "engine/platform/AdvertisingClient.h"

#include <memory>
#include <string>

namespace testing_support {

// An advertising client for tests. Its interstitials report loaded exactly when the test says so and count
// every Show call, loaded or not; they never call back. Install it with engine::Advertising::SetClient and
// keep a pointer to read it.
class RecordingAdvertising : public engine::AdvertisingClient {
public:
    std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    void SetInterstitialLoaded(bool loaded) { record->interstitialLoaded = loaded; }
    int interstitialShowCount() const { return record->interstitialShows; }

private:
    // Shared with the ads handed out, so that they stay valid after the client is replaced.
    struct Record {
        bool interstitialLoaded = false;
        int interstitialShows = 0;
    };
    class Interstitial;

    std::shared_ptr<Record> record = std::make_shared<Record>();
};

} // namespace testing_support
