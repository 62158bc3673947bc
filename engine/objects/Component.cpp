/*
 * Copies a component without its owner and finds the transform through that owner.
 */
#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"

namespace engine {

Component::Component(const Component& other) : Object(other) {}

Transform* Component::transform() const {
    return owner ? owner->transform() : nullptr;
}

} // namespace engine
