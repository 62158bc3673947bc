#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick for a press and release on the same button while it is enabled and interactable
// (engine/ui/Selectable.h, which also gives it its pressed and disabled looks). A press that turns into a
// drag does not click.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine
