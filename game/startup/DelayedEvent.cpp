/*
 * Start launches a routine that sleeps for delay seconds, then invokes elapsed once.
 */
#include "game/startup/DelayedEvent.h"

namespace game {

void DelayedEvent::Start() {
    StartRoutine(RaiseLater());
}

engine::Routine DelayedEvent::RaiseLater() {
    co_await engine::WaitForSeconds{delay};
    elapsed.Invoke();
}

} // namespace game
