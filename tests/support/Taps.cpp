#include "tests/support/Taps.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

engine::Vector2 ScreenCentre(const engine::GameObject& element) {
    const engine::Transform* root = element.transform();
    while (root->parent()) {
        root = root->parent();
    }
    const float scale = root->gameObject()->GetComponent<engine::Canvas>()->scaleFactor();
    return element.GetComponent<engine::RectTransform>()->CanvasRect().center() * scale;
}

void Tap(TestEngine& run, const engine::GameObject& element) {
    const engine::Vector2 at = ScreenCentre(element);
    engine::EventSystem::Press(at);
    engine::EventSystem::Release(at);
    run.Step();
}

} // namespace testing_support
