#include "game/ads/AdsManager.h"
#include "engine/platform/Advertising.h"
#include "game/ads/AdmobBackground.h"
#include "tests/support/RecordingAdvertising.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Advertising;
using game::AdmobBackground;
using game::AdsManager;

namespace {

struct Interstitials : ::testing::Test {
    testing_support::TestEngine run;
    testing_support::RecordingAdvertising* ads;

    Interstitials() {
        auto recording = std::make_unique<testing_support::RecordingAdvertising>();
        ads = recording.get();
        Advertising::SetClient(std::move(recording));
    }
    ~Interstitials() override { Advertising::SetClient(nullptr); }
};

} // namespace

TEST_F(Interstitials, ShowInterstitialShowsOnlyALoadedAd) {
    AdsManager::ShowInterstitial();
    EXPECT_EQ(ads->interstitialShowCount(), 0) << "no interstitial requested yet";

    AdmobBackground::Instance().interstitial = Advertising::Client().CreateInterstitial("interstitial unit");
    AdsManager::ShowInterstitial();
    EXPECT_EQ(ads->interstitialShowCount(), 0) << "not loaded";

    ads->SetInterstitialLoaded(true);
    AdsManager::ShowInterstitial();
    AdsManager::ShowInterstitial();
    EXPECT_EQ(ads->interstitialShowCount(), 2) << "every call shows a loaded ad: no pacing here";
}
