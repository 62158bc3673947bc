#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "game/panels/CanvasGroupAnimation.h"

#include <string>

namespace game {

// A short message over every screen, for what the player must know: it fades in, stays for seconds of real
// time and fades out. A second message replaces the first and starts the time again. A message is about the
// screen it shows over, and a screen change takes it away, unless it is about the game as a whole.
class Notice : public engine::Behaviour {
public:
    engine::Ref<CanvasGroupAnimation> panel;
    engine::Ref<engine::Text> label;
    float seconds = 3;

    void Show(const std::string& message);
    // A message about the game, not the screen (a save the browser refused): screen changes leave it.
    void ShowOverScreens(const std::string& message);
    // The screen changed: a message about the screen it showed over fades out now.
    void ScreenChanged();

private:
    engine::Routine Showing();

    engine::RoutineHandle showing;
    bool overScreens = false;
};

} // namespace game
