#include "tests/support/Taps.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace testing_support {

void Tap(TestEngine& run, const engine::GameObject& element) {
    const engine::Vector2 at = engine::Canvas::ScreenCentreOf(element);
    engine::EventSystem::Press(at);
    engine::EventSystem::Release(at);
    run.Step();
}

} // namespace testing_support
