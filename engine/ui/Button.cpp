/*
 * Forwards a click to onClick only while the button and every CanvasGroup from its object upwards
 * are interactable.
 */
#include "engine/ui/Button.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && CanvasGroup::IsInteractable(*gameObject())) {
        onClick.Invoke();
    }
}

} // namespace engine
