#include "game/ads/AdmobBackground.h"

namespace game {

void AdmobBackground::ShowInterstitialAd() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
    }
}

} // namespace game
