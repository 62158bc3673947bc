/*
 * The client and its interstitials share one Record, so a loaded flag set on the client shows at
 * once in ads already created, and Show calls on different ads add up in one count.
 */
#include "tests/support/RecordingAdvertising.h"

namespace testing_support {

class RecordingAdvertising::Interstitial : public engine::InterstitialAd {
public:
    explicit Interstitial(std::shared_ptr<Record> record) : record(std::move(record)) {}

    void SetListener(engine::AdListener) override {}
    void Request() override {}
    bool IsLoaded() const override { return record->interstitialLoaded; }
    void Show() override { ++record->interstitialShows; }

private:
    std::shared_ptr<Record> record;
};

std::unique_ptr<engine::InterstitialAd> RecordingAdvertising::CreateInterstitial(const std::string&) {
    return std::make_unique<Interstitial>(record);
}

} // namespace testing_support
