#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;

// An on/off switch clicked like a button: a click while it is enabled and interactable flips it. The
// graphic (a checkmark or a knob), when set, is active exactly while the toggle is on, from its first frame
// and after every change. onValueChanged is raised with the new value when SetIsOn or a click changes it,
// never for a value it already has and never for SetIsOnWithoutNotify, which the scene uses to show a
// stored setting without acting on it. Pressed and disabled looks as for any Selectable.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<GameObject> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Start() override;

private:
    void ShowGraphic();

    bool on = false;
};

} // namespace engine
