#include "game/ads/AdsManager.h"

#include "game/ads/AdmobBackground.h"

namespace game {

void AdsManager::ShowInterstitial() {
    AdmobBackground::Instance().ShowInterstitialAd();
}

} // namespace game
