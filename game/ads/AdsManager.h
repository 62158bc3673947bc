#pragma once

#include "game/core/Singleton.h"

namespace game {

// The side of advertising the rest of the game sees; it forwards to the facade, AdmobBackground.
class AdsManager : public Singleton<AdsManager> {
public:
    // Shows an interstitial when one is loaded, else nothing. No pacing of its own: the level counters
    // decide when to ask.
    static void ShowInterstitial();
};

} // namespace game
