#include "game/panels/CanvasGroupAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace game {

void CanvasGroupAnimation::FadeIn(float speed) {
    this->speed = speed;
    targetAlpha = 1;
}

void CanvasGroupAnimation::FadeOut(float speed) {
    this->speed = speed;
    targetAlpha = 0;
}

engine::CanvasGroup& CanvasGroupAnimation::Group() {
    return FindGroup();
}

void CanvasGroupAnimation::Awake() {
    targetAlpha = FindGroup().alpha;
}

void CanvasGroupAnimation::Update() {
    engine::CanvasGroup& canvasGroup = FindGroup();
    if (canvasGroup.alpha == targetAlpha) {
        return;
    }
    canvasGroup.alpha =
        engine::Mathf::MoveTowards(canvasGroup.alpha, targetAlpha, engine::Time::deltaTime() * speed);
    if (canvasGroup.alpha == targetAlpha) {
        fadeFinished.Invoke();
    } else {
        engine::FrameDemand::NextFrame();
    }
}

// The group is looked up once. A panel built without one gets a fresh, fully visible group and an error
// naming the panel, so a wiring mistake shows in the log instead of crashing the first fade.
engine::CanvasGroup& CanvasGroupAnimation::FindGroup() {
    if (!group) {
        group = gameObject()->GetComponent<engine::CanvasGroup>();
    }
    if (!group) {
        engine::Log::Error("CanvasGroupAnimation on \"" + gameObject()->name +
                           "\": the object has no CanvasGroup; a new one is added");
        group = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    return *group;
}

} // namespace game
