/*
 * Starts a routine on the single instance that waits, then runs the action.
 */
#include "game/gameplay/Instruments.h"

namespace game {

void Instruments::CallDelayed(std::function<void()> action, float seconds) {
    Instruments& instruments = Instance();
    instruments.StartRoutine(instruments.DelayRoutine(std::move(action), seconds));
}

// Taken by value, so the action lives on in the suspended routine.
engine::Routine Instruments::DelayRoutine(std::function<void()> action, float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    action();
    co_await engine::NextFrame{};
}

} // namespace game
