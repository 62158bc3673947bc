#include "game/gameplay/LevelProgress.h"

#include "engine/runtime/Log.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveManager.h"
#include "game/gameplay/PictureRotate.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

constexpr int FirstInterstitialLevel = 4;

} // namespace

void LevelProgress::Start() {
    levelsCompleted = SaveManager::GetInt("LevelCompleted", 0);
    PictureRotate::Instance().Finished().AddListener(*this, [this] { OnLevelFinished(); });
}

void LevelProgress::OnLevelFinished() {
    SetLevelsCompleted(levelsCompleted + 1);
}

void LevelProgress::SetLevelsCompleted(int n) {
    levelsCompleted = n;
    SaveManager::Set("LevelCompleted", n);
    CheckRatePrompt();
    if (n >= FirstInterstitialLevel && n % 2 == 0) {
        AdsManager::ShowInterstitial();
    }
}

void LevelProgress::CheckRatePrompt() {
    if (!ratePromptEnabled || SaveManager::GetInt("Rate", 0) != 0) {
        return;
    }
    rateLevel = SaveManager::GetInt("LevelRate", firstRateLevel);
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
