/*
 * Start subscribes one counting step to two events of PictureRotate: Finished, and LevelLeft when
 * the level left was already solved. Each count passes through SetLevelsCompleted, which updates
 * the field and the saved key before it looks at the rate prompt and the interstitial.
 */
#include "game/gameplay/LevelProgress.h"

#include "engine/runtime/Log.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveKeys.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"

namespace game {

namespace {

constexpr int FirstInterstitialLevel = 4;

} // namespace

void LevelProgress::Start() {
    levelsCompleted = SaveKeys::LevelCompleted.Get();
    PictureRotate& rotate = PictureRotate::Instance();
    rotate.Finished().AddListener(*this, [this] { OnLevelFinished(); });
    // A level left during its snap has reached its end all the same; it has no win screen.
    rotate.LevelLeft().AddListener(*this, [this](const Level& left) {
        if (left.solved) {
            OnLevelFinished();
        }
    });
}

void LevelProgress::OnLevelFinished() {
    SetLevelsCompleted(SaturatingIncrement(levelsCompleted));
}

void LevelProgress::SetLevelsCompleted(int n) {
    levelsCompleted = n;
    SaveKeys::LevelCompleted.Set(n);
    // CheckRatePrompt compares against levelsCompleted, so the field has to hold n by now.
    CheckRatePrompt();
    if (n >= FirstInterstitialLevel && n % 2 == 0) {
        AdsManager::ShowInterstitial();
    }
}

void LevelProgress::CheckRatePrompt() {
    if (!ratePromptEnabled || SaveKeys::Rate.Get() != 0) {
        return;
    }
    // The match is exact: with 6 stored, counts 5 and 7 show nothing.
    rateLevel = SaveKeys::LevelRate.Get(firstRateLevel);
    if (rateLevel == levelsCompleted) {
        UIController& ui = UIController::Instance();
        if (ui.ratePanel) {
            ui.ShowPanel(*ui.ratePanel);
        } else {
            engine::Log::Error("LevelProgress: UIController has no ratePanel; the rate prompt is not shown");
        }
    }
}

} // namespace game
