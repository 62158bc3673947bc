/*
 * Tracks a control's press and rewrites its graphic's tint from that and the interactable state,
 * on pointer events and on every update.
 */
#include "engine/ui/Selectable.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractable(*gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press that starts while the control is not interactable stays unrecorded, even if it
    // becomes interactable before the release.
    isPressed = IsInteractable();
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    isPressed = false;
    ApplyLook();
}

void Selectable::Update() {
    ApplyLook();
}

void Selectable::OnDisable() {
    isPressed = false;
    if (Graphic* graphic = Target()) {
        graphic->tint = Color::white();
    }
}

Graphic* Selectable::Target() const {
    return targetGraphic ? targetGraphic.get() : gameObject()->GetComponent<Graphic>();
}

void Selectable::ApplyLook() {
    Graphic* graphic = Target();
    if (!graphic) {
        return;
    }
    // Tested before the press, which stays recorded: pressedColor returns if interaction comes
    // back before the release.
    if (!IsInteractable()) {
        graphic->tint = disabledColor;
    } else {
        graphic->tint = isPressed ? pressedColor : normalColor;
    }
}

} // namespace engine
