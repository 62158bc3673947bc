#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "game/panels/CanvasGroupAnimation.h"

#include <string>

namespace game {

// A short message over every screen, for what the player must know: it fades in, stays for seconds of real
// time and fades out. A second message replaces the first and starts the time again.
class Notice : public engine::Behaviour {
public:
    engine::Ref<CanvasGroupAnimation> panel;
    engine::Ref<engine::Text> label;
    float seconds = 3;

    void Show(const std::string& message);
    // Fades the message out now; nothing when none is showing.
    void Hide();

private:
    engine::Routine Showing();

    engine::RoutineHandle showing;
};

} // namespace game
