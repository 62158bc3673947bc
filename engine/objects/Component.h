#pragma once

#include "engine/objects/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Plain components (transforms, sprite renderers, cameras) carry
// data; behaviours add the lifecycle hooks.
class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until it is attached.
    Component(const Component& other);
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

private:
    friend class GameObject;
    GameObject* owner = nullptr;
};

} // namespace engine
