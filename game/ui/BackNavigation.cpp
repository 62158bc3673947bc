#include "game/ui/BackNavigation.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {

bool Shows(CanvasGroupAnimation& panel) {
    const engine::GameObject& object = *panel.gameObject();
    return object.activeInHierarchy() && panel.Group().alpha > 0 &&
           engine::CanvasGroup::IsInteractable(object);
}

} // namespace

void BackNavigation::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) {
        return;
    }
    for (const Screen& screen : screens) {
        if (screen.panel && Shows(*screen.panel)) {
            if (screen.button && screen.button->interactable &&
                screen.button->gameObject()->activeInHierarchy()) {
                screen.button->onClick.Invoke();
            }
            return;
        }
    }
}

} // namespace game
