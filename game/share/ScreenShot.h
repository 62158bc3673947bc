#pragma once

#include "engine/objects/Behaviour.h"

namespace game {

// A developer's aid: the space key writes a screenshot, "screenshot" then a number from the local time
// (it may be negative) then ".png", into the data folder, at superSize times the screen's resolution. It
// is the game's own frame, without the simulated ads, which a real ad network draws outside it.
class ScreenShot : public engine::Behaviour {
public:
    int superSize = 1;

protected:
    void Update() override;
};

} // namespace game
