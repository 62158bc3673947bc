#pragma once

#include "engine/events/Event.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Fades the canvas group on its own object towards fully visible or fully transparent. Each frame moves the
// alpha towards the target by at most frame time × speed (game time) and raises FadeFinished on the frame it
// lands. Nothing moves until the first fade: at wake the target is the group's current alpha. The fades
// change only the alpha; input flags are the caller's business.
class CanvasGroupAnimation : public engine::Behaviour {
public:
    void FadeIn(float speed);
    void FadeOut(float speed);
    engine::CanvasGroup& Group();
    // Raised only by a step that changes the alpha and lands on the target, so a fade towards the alpha the
    // group already has raises nothing.
    engine::Event<>& FadeFinished() { return fadeFinished; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::CanvasGroup& FindGroup();

    engine::Ref<engine::CanvasGroup> group;
    float targetAlpha = 0;
    engine::Event<> fadeFinished;
    float speed = 0;
};

} // namespace game
