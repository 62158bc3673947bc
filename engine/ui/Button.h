#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Raises onClick for a press and release on the same button while it is enabled and its canvas groups let
// it interact.
class Button : public Behaviour, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

} // namespace engine
