/*
 * Turns world-space requests into local values in the shared TransformStore and keeps the parent
 * and child links. Setters for world values undo the parent's transform and write the local
 * result; reads go through the store, which derives world values from the parent's. The hierarchy
 * is held twice, as pointers here and as slots in the store, so SetParent and DetachFromParent
 * change both together.
 */
#include "engine/objects/Transform.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"

namespace engine {

namespace {
// A scale of 0 flattens its axis and has no inverse; the result is then 0 instead of an infinity
// or NaN.
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

Vector3 DivideScale(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
} // namespace

Transform::Transform() : store(&World::Current().transforms()), slot(store->Add(*this, {})) {}

// Only the local values travel with a copy; the hierarchy is rebuilt by whoever copies.
Transform::Transform(const Transform& other)
    : Component(other), store(other.store), slot(store->Add(*this, other.store->local(other.slot))) {}

Transform::~Transform() {
    store->Remove(slot);
}

void Transform::SetLocalPosition(Vector3 value) {
    store->SetLocalPosition(slot, value);
}

void Transform::SetLocalScale(Vector3 value) {
    store->SetLocalScale(slot, value);
}

void Transform::SetPosition(Vector3 value) {
    store->SetLocalPosition(slot, parentTransform ? parentTransform->InverseTransformPoint(value) : value);
}

// World rotation is parent * local, so the parent's inverse goes on the left.
void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion increment = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation() * increment);
    } else {
        SetRotation(increment * rotation());
    }
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const WorldValues values = worldValues();
    return values.position + values.rotation * Vector3::Scale(values.scale, localPoint);
}

// Undoes TransformPoint's steps in reverse order: translation, rotation, then scale.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const WorldValues values = worldValues();
    return DivideScale(Quaternion::Inverse(values.rotation) * (worldPoint - values.position), values.scale);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(this))) {
        return;
    }
    GameObject* object = gameObject();
    bool wasActive = object->activeInHierarchy();
    // Read before detaching: once the parent changes, the store derives these anew under the new
    // one.
    const WorldValues world = worldValues();

    DetachFromParent();
    parentTransform = newParent;
    store->SetParent(slot, newParent ? newParent->slot : TransformStore::None);
    if (newParent) {
        newParent->children.PushBack(this);
        ++newParent->childListChanges;
        if (newParent->gameObject()->scene() != object->scene()) {
            // Adopt takes the descendants along. An object detached to become a root stays in its
            // scene.
            newParent->gameObject()->scene()->Adopt(*object);
        }
    }
    if (keepWorld) {
        store->SetLocal(slot, LocalUnder(newParent, world));
    }
    object->RefreshActiveInTree();

    if (wasActive != object->activeInHierarchy()) {
        World::Current().lifecycle().RefreshTree(*object);
    }
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) {
        return 0;
    }
    return parentTransform->children.IndexOf(this);
}

Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Only the first child whose name matches is followed: with two children "a", a "b" under the
    // second is not found by "a/b".
    for (Transform* child : children) {
        if (child->gameObject()->name == first) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// The walk starts at the transform itself, so it counts as its own child; SetParent relies on the
// walk to refuse cycles.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* walk = this; walk; walk = walk->parentTransform) {
        if (walk == ancestor) {
            return true;
        }
    }
    return false;
}

// Under an unrotated parent at (10, 0, 0) with scale 2, a world position of (14, 0, 0) and scale 1
// give local position (2, 0, 0) and scale 0.5.
TransformValues Transform::LocalUnder(const Transform* parent, const WorldValues& world) {
    if (!parent) {
        return world;
    }
    const WorldValues above = parent->worldValues();
    const Quaternion inverse = Quaternion::Inverse(above.rotation);
    return {DivideScale(inverse * (world.position - above.position), above.scale),
            TransformStore::Unit(inverse * world.rotation), DivideScale(world.scale, above.scale)};
}

void Transform::DetachFromParent() {
    if (!parentTransform) {
        return;
    }
    parentTransform->children.Remove(this);
    ++parentTransform->childListChanges;
    parentTransform = nullptr;
    store->SetParent(slot, TransformStore::None);
}

} // namespace engine
