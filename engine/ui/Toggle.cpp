/*
 * Keeps a switch's value and its graphic in step: a click goes through SetIsOn, which ignores an
 * unchanged value and updates the graphic before it tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/objects/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (value == on) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!on);
    }
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (GameObject* shown = graphic.get()) {
        shown->SetActive(on);
    }
}

} // namespace engine
