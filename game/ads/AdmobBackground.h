#pragma once

#include "engine/platform/AdvertisingClient.h"
#include "game/core/Singleton.h"

#include <memory>

namespace game {

// The one component that talks to the advertising service client; the rest of the game goes through
// AdsManager.
class AdmobBackground : public Singleton<AdmobBackground> {
public:
    // The current interstitial from the advertising client, or none; every request replaces it with a new
    // object. Set by code only.
    std::unique_ptr<engine::InterstitialAd> interstitial;

    // Shows the interstitial if it reports loaded. Otherwise nothing is shown, raised or requested.
    void ShowInterstitialAd();
};

} // namespace game
