#pragma once

#include "game/core/Singleton.h"

#include <functional>

namespace game {

// Runs actions after a delay in real time, so a paused game (time scale 0) does not hold them back.
class Instruments : public Singleton<Instruments> {
public:
    // Invokes the action once the seconds of real time have passed; the routine runs on Instance().
    static void CallDelayed(std::function<void()> action, float seconds);

private:
    static engine::Routine DelayRoutine(std::function<void()> action, float seconds);
};

} // namespace game
