#pragma once

#include "game/core/Singleton.h"

namespace game {

// Counts the levels that reach their end (Finished, or left after their solve) and paces what follows them:
// the rate prompt at the stored level count, and an interstitial request on every even count from 4 on.
class LevelProgress : public Singleton<LevelProgress> {
public:
    // Completed levels, mirrored in "LevelCompleted".
    int levelsCompleted = 0;
    bool ratePromptEnabled = true;
    // Default of "LevelRate": the level count at which the rate prompt first shows.
    int firstRateLevel = 6;
    // The last value read from "LevelRate".
    int rateLevel = 0;

    void OnLevelFinished();
    // Stores the count, shows the rate prompt when it is due and requests an interstitial on even counts
    // from 4 on, in that order.
    void SetLevelsCompleted(int n);
    void CheckRatePrompt();

protected:
    void Start() override;
};

} // namespace game
