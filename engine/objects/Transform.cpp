#include "engine/objects/Transform.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"

namespace engine {

namespace {
float SafeDivide(float value, float by) {
    return by == 0 ? 0 : value / by;
}

Vector3 DivideScale(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
} // namespace

// Only the local values travel with a copy; the hierarchy is rebuilt by whoever copies.
Transform::Transform(const Transform& other)
    : Component(other), localRot(other.localRot), localPos(other.localPos), localScl(other.localScl) {}

void Transform::SetLocalPosition(Vector3 value) {
    localPos = value;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 value) {
    localScl = value;
    MarkDirty();
}

void Transform::SetPosition(Vector3 value) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(value) : value;
    MarkDirty();
}

void Transform::SetRotation(Quaternion value) {
    SetLocalRotation(parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value);
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    Quaternion increment = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRot * increment);
    } else {
        SetRotation(increment * rotation());
    }
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const WorldValues& values = worldValues();
    return values.position + values.rotation * Vector3::Scale(values.scale, localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const WorldValues& values = worldValues();
    return DivideScale(Quaternion::Inverse(values.rotation) * (worldPoint - values.position), values.scale);
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parentTransform || newParent == this || (newParent && newParent->IsChildOf(this))) {
        return;
    }
    GameObject* object = gameObject();
    bool wasActive = object->activeInHierarchy();
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    parentTransform = newParent;
    if (newParent) {
        newParent->children.PushBack(this);
        ++newParent->childListChanges;
        if (newParent->gameObject()->scene() != object->scene()) {
            newParent->gameObject()->scene()->Adopt(*object);
        }
    }
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        localScl = newParent ? DivideScale(worldScale, newParent->lossyScale()) : worldScale;
    }
    MarkDirty();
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
    for (Transform* child : children) {
        if (child->gameObject()->name == first) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* walk = this; walk; walk = walk->parentTransform) {
        if (walk == ancestor) {
            return true;
        }
    }
    return false;
}

const Transform::WorldValues& Transform::worldValues() const {
    if (parentTransform) {
        const WorldValues& above = parentTransform->worldValues();
        if (localChanged || parentStampSeen != parentTransform->worldStamp) {
            world.rotation = Unit(above.rotation * localRot);
            world.scale = Vector3::Scale(above.scale, localScl);
            world.position = above.position + above.rotation * Vector3::Scale(above.scale, localPos);
            parentStampSeen = parentTransform->worldStamp;
            localChanged = false;
            ++worldStamp;
        }
    } else if (localChanged) {
        world = {localPos, localRot, localScl};
        localChanged = false;
        ++worldStamp;
    }
    return world;
}

void Transform::DetachFromParent() {
    if (!parentTransform) {
        return;
    }
    parentTransform->children.Remove(this);
    ++parentTransform->childListChanges;
    parentTransform = nullptr;
}

} // namespace engine
