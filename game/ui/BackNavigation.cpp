/*
 * On a back press, Update searches the popups, then the screens, and passes the first one showing
 * to Press, which invokes that button's own click listeners.
 */
#include "game/ui/BackNavigation.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {

// A panel partway through a fade still counts, since any alpha above 0 passes.
bool Shows(CanvasGroupAnimation& panel) {
    const engine::GameObject& object = *panel.gameObject();
    return object.activeInHierarchy() && panel.Group().alpha > 0 &&
           engine::CanvasGroup::IsInteractable(object);
}

void Press(const engine::Ref<engine::Button>& button) {
    if (button && button->interactable && button->gameObject()->activeInHierarchy()) {
        button->onClick.Invoke();
    }
}

} // namespace

void BackNavigation::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) {
        return;
    }
    for (const Popup& popup : popups) {
        if (popup.popup && popup.popup->activeInHierarchy()) {
            // The search ends here even if Press does nothing, so an open popup without a usable
            // button blocks the key from reaching the screen behind it.
            Press(popup.button);
            return;
        }
    }
    for (const Screen& screen : screens) {
        if (screen.panel && Shows(*screen.panel)) {
            Press(screen.button);
            return;
        }
    }
}

} // namespace game
