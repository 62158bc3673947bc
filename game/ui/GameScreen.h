#pragma once

#include "game/core/Singleton.h"

namespace game {

// The interface around a level being played. The drag surface reports presses and releases here; they
// count only while a level is being played.
class GameScreen : public Singleton<GameScreen> {
public:
    // A level is being played; the press handlers act only while true.
    bool inGame = false;
    // A pointer is held on the drag surface.
    bool pressed = false;
    // Seconds since the last press, not counting while a pointer is held.
    float idleTime = 0;
    // The first press of a level starts the hint timer.
    bool hintTimerRunning = false;

    void OnPanelPressed();
    void OnPanelReleased();
};

} // namespace game
