#pragma once

#include "engine/objects/Component.h"

namespace engine {

class GameObject;

// Alpha, input and raycast blocking for an element and everything under it. Alpha multiplies down the
// hierarchy; interactable and blocksRaycasts are off below any group that turns them off.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

} // namespace engine
