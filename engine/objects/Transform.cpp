#include "engine/objects/Transform.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"

#include <algorithm>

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
    : Component(other), localPos(other.localPos), localRot(other.localRot), localScl(other.localScl) {}

void Transform::SetLocalPosition(Vector3 value) {
    localPos = value;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion value) {
    localRot = value.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 value) {
    localScl = value;
    MarkDirty();
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPos;
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRot;
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScl;
}

void Transform::SetPosition(Vector3 value) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(value) : value;
    MarkDirty();
}

void Transform::SetRotation(Quaternion value) {
    localRot =
        (parentTransform ? Quaternion::Inverse(parentTransform->rotation()) * value : value).normalized();
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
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
    UpdateWorld();
    return worldPos + worldRot * Vector3::Scale(worldScl, localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    UpdateWorld();
    return DivideScale(Quaternion::Inverse(worldRot) * (worldPoint - worldPos), worldScl);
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
        newParent->children.push_back(this);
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

    if (wasActive != object->activeInHierarchy()) {
        World::Current().lifecycle().RefreshTree(*object);
    }
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) {
        return 0;
    }
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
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

// A dirty transform always has dirty descendants, so the walk stops at the first one already dirty.
void Transform::MarkDirty() {
    if (worldDirty) {
        return;
    }
    worldDirty = true;
    for (Transform* child : children) {
        child->MarkDirty();
    }
}

void Transform::UpdateWorld() const {
    if (!worldDirty) {
        return;
    }
    if (parentTransform) {
        parentTransform->UpdateWorld();
        worldRot = (parentTransform->worldRot * localRot).normalized();
        worldScl = Vector3::Scale(parentTransform->worldScl, localScl);
        worldPos = parentTransform->worldPos +
                   parentTransform->worldRot * Vector3::Scale(parentTransform->worldScl, localPos);
    } else {
        worldPos = localPos;
        worldRot = localRot;
        worldScl = localScl;
    }
    worldDirty = false;
}

void Transform::DetachFromParent() {
    if (!parentTransform) {
        return;
    }
    auto& siblings = parentTransform->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parentTransform = nullptr;
}

} // namespace engine
