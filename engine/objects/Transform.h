#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, local to its parent, with ordered children. World values are
// derived on demand and cached: a change marks the transform and its descendants dirty, so turning a root
// with thousands of children costs one pass over them, not one per read.
class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPos; }
    Quaternion localRotation() const { return localRot; }
    Vector3 localScale() const { return localScl; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    // World: the increment is applied before the current rotation, about the fixed world axes.
    // Self: after it, about the object's own axes.
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    Transform* parent() const { return parentTransform; }
    // Re-parents, keeping the world position, rotation and scale unless keepWorld is false. Making an
    // object its own parent or the parent of one of its ancestors is ignored. The child goes last.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    // The direct child with this name; a path "a/b" walks down one name per step. None when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class Lifecycle;
    friend class GameObject;
    void MarkDirty();
    void UpdateWorld() const;
    void DetachFromParent();

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl{1, 1, 1};

    mutable Vector3 worldPos;
    mutable Quaternion worldRot;
    mutable Vector3 worldScl{1, 1, 1};
    mutable bool worldDirty = true;

    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

} // namespace engine
