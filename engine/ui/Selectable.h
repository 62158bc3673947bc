#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// What buttons and toggles share: whether they take input, and the look of their target graphic. It is
// interactable while interactable is set and its canvas groups let it interact. While it is pressed and
// interactable its target graphic's tint is pressedColor, while it is not interactable disabledColor
// (dimmed), otherwise normalColor; the press ends at the release, or when the press becomes a drag of
// something else (a scroll under the button). The look follows the press at once and anything else (the
// flags, the groups) every frame; disabling the component clears the press and the tint.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // None: the Graphic on the control's own object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.7f, 0.7f, 0.7f, 1};
    Color disabledColor{0.7f, 0.7f, 0.7f, 0.5f};

    bool IsInteractable() const;
    bool pressed() const { return isPressed; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyLook();

    bool isPressed = false;
};

} // namespace engine
