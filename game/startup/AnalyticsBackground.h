#pragma once

#include "engine/objects/Behaviour.h"

namespace game {

// Starts the analytics and social-network clients at the start of the run: each is initialised once, with
// its own settings, and the social network with no callbacks.
class AnalyticsBackground : public engine::Behaviour {
protected:
    void Start() override;
};

} // namespace game
