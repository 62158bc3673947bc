/*
 * Answers what the groups above an element add up to, by walking from the element itself to the
 * root at every call. Nothing is cached, so a changed group counts at the next question.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/objects/GameObject.h"

namespace engine {

namespace {
template <class Visit> void ForEachGroupUp(const GameObject& object, Visit&& visit) {
    for (const Transform* walk = object.transform(); walk; walk = walk->parent()) {
        if (const CanvasGroup* group = walk->gameObject()->GetComponent<CanvasGroup>()) {
            visit(*group);
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    // Without any group the element stays opaque; a group of 0.5 inside another of 0.5 gives 0.25.
    float alpha = 1;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject& object) {
    bool on = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { on = on && group.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool on = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) { on = on && group.blocksRaycasts; });
    return on;
}

} // namespace engine
