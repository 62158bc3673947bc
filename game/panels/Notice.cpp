/*
 * Shows one message at a time, its fades and wait run by a single routine that a screen change can
 * cut short.
 */
#include "game/panels/Notice.h"

#include "game/panels/UIController.h"

namespace game {

void Notice::Show(const std::string& message) {
    if (!panel || !label) {
        return;
    }
    label->text = message;
    overScreens = false;
    // Left running, the earlier message's routine would fade this one out before its time.
    showing.Stop();
    showing = StartRoutine(Showing());
}

void Notice::ShowOverScreens(const std::string& message) {
    Show(message);
    // Set after Show, which clears the flag.
    overScreens = true;
}

void Notice::ScreenChanged() {
    if (!showing.isRunning() || !panel || overScreens) {
        return;
    }
    showing.Stop();
    panel->FadeOut(UIController::Instance().fadeSpeed);
}

engine::Routine Notice::Showing() {
    const float speed = UIController::Instance().fadeSpeed;
    panel->FadeIn(speed);
    co_await engine::WaitForSecondsRealtime{seconds};
    panel->FadeOut(speed);
}

} // namespace game
