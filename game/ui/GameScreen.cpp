#include "game/ui/GameScreen.h"

namespace game {

void GameScreen::OnPanelPressed() {
    if (!inGame) {
        return;
    }
    pressed = true;
    idleTime = 0;
    hintTimerRunning = true;
}

void GameScreen::OnPanelReleased() {
    if (!inGame) {
        return;
    }
    pressed = false;
}

} // namespace game
