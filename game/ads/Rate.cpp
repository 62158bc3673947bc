/*
 * Connects the prompt's two buttons to their answers, each of which stores its value before the
 * panel is hidden through UIController; a missing button or panel is skipped.
 */
#include "game/ads/Rate.h"

#include "engine/platform/Addresses.h"
#include "game/core/SaveKeys.h"
#include "game/panels/UIController.h"

#include <limits>

namespace game {

namespace {

constexpr int LevelsBetweenPrompts = 3;

} // namespace

void Rate::Start() {
    if (rateButton) {
        rateButton->onClick.AddListener(*this, [this] { RateNow(); });
    }
    if (laterButton) {
        laterButton->onClick.AddListener(*this, [this] { RateLater(); });
    }
}

void Rate::RateNow() {
    engine::Addresses::Open(storeUrl);
    SaveKeys::Rate.Set(1);
    ClosePrompt();
}

void Rate::RateLater() {
    const int stored = SaveKeys::LevelRate.Get();
    // Compares before adding, because signed overflow is undefined: 6 becomes 9, while a value
    // within 2 of the maximum becomes the maximum.
    SaveKeys::LevelRate.Set(stored > std::numeric_limits<int>::max() - LevelsBetweenPrompts
                                ? std::numeric_limits<int>::max()
                                : stored + LevelsBetweenPrompts);
    ClosePrompt();
}

void Rate::ClosePrompt() {
    UIController& ui = UIController::Instance();
    if (ui.ratePanel) {
        ui.HidePanel(*ui.ratePanel);
    }
}

} // namespace game
