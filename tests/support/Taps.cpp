/*
 * Plays a tap as a press and a release at one screen point, handed to the static EventSystem in
 * that order before a single engine step, so both fall into the same frame.
 */
#include "tests/support/Taps.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace testing_support {

void Tap(TestEngine& run, const engine::GameObject& element) {
    TapAt(run, engine::Canvas::ScreenCentreOf(element));
}

void TapAt(TestEngine& run, engine::Vector2 at) {
    engine::EventSystem::Press(at);
    engine::EventSystem::Release(at);
    run.Step();
}

engine::Vector2 ScreenMiddle() {
    return {static_cast<float>(engine::Screen::width()) / 2,
            static_cast<float>(engine::Screen::height()) / 2};
}

} // namespace testing_support
