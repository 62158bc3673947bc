#include "game/gameplay/InputPanel.h"

#include "engine/ui/Screen.h"

namespace game {

engine::Vector2 InputPanel::TakeDrag() {
    const engine::Vector2 drag{deltaX, deltaY};
    deltaX = 0;
    deltaY = 0;
    return drag;
}

void InputPanel::OnPointerDown(const engine::PointerEventData&) {
    pressed.Invoke();
}

void InputPanel::OnPointerUp(const engine::PointerEventData&) {
    released.Invoke();
}

void InputPanel::OnDrag(const engine::PointerEventData& event) {
    // The screen can change size between events, so it is read each time.
    deltaX = event.delta.x / static_cast<float>(engine::Screen::width());
    deltaY = event.delta.y / static_cast<float>(engine::Screen::height());
    dragged.Invoke();
}

void InputPanel::OnEndDrag(const engine::PointerEventData&) {
    deltaX = 0;
    deltaY = 0;
}

} // namespace game
