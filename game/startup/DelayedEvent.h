#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

namespace game {

// Raises Elapsed once, delay seconds of game time after it starts: how a scene calls something at a set
// moment, as an animation event would. Its object must be active for it to start; a time scale of 0 holds
// it back.
class DelayedEvent : public engine::Behaviour {
public:
    float delay = 0;

    engine::Event<>& Elapsed() { return elapsed; }

protected:
    void Start() override;

private:
    engine::Routine RaiseLater();

    engine::Event<> elapsed;
};

} // namespace game
