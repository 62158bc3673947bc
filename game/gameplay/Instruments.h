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
    // A member, not a static: clang 14 cannot build a free coroutine under -fsanitize=function with
    // coverage instrumentation, as the fuzz build has.
    engine::Routine DelayRoutine(std::function<void()> action, float seconds);
};

} // namespace game
