#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"

#include <string>

namespace game {

// The rate prompt, UIController's ratePanel: rate now opens the store page, stores "Rate" and closes the
// prompt for good; later moves "LevelRate" on by 3 and closes it. Level progress opens it.
class Rate : public engine::Behaviour {
public:
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> laterButton;
    // The game's page in the store. Opened through engine::Addresses, which opens only the addresses it
    // was configured with.
    std::string storeUrl;

    // Opens the store page, stores "Rate" and closes the prompt. Whether the page opened is not looked at:
    // the player has chosen, so the prompt never returns.
    void RateNow();
    // Moves "LevelRate" on from the stored level, or from 6 when none is stored, whatever level first
    // opened the prompt, and closes the prompt.
    void RateLater();
    // Hides the rate panel without callbacks.
    void ClosePrompt();

protected:
    void Start() override;
};

} // namespace game
