#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/ChildList.h"
#include "engine/objects/Component.h"

#include <cstdint>
#include <string_view>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, local to its parent, with ordered children. World values are
// derived on demand and cached. A change marks only the transform itself dirty; a descendant finds out when
// it is read, because every recomputation of a transform's world values counts up a stamp that its children
// compare with the one they were derived from. So turning a root with thousands of children costs nothing
// until they are read, and each is then derived once.
class Transform final : public Component {
public:
    // The world values of one transform, read together.
    struct WorldValues {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
    };

    Transform() = default;
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPos; }
    Quaternion localRotation() const { return localRot; }
    Vector3 localScale() const { return localScl; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalPosition(Vector3 value);
    // Rotations are stored normalised; one already unit to float precision is stored as given.
    void SetLocalRotation(Quaternion value) {
        localRot = Unit(value);
        MarkDirty();
    }
    void SetLocalScale(Vector3 value);

    Vector3 position() const { return worldValues().position; }
    Quaternion rotation() const { return worldValues().rotation; }
    Vector3 lossyScale() const { return worldValues().scale; }
    const WorldValues& worldValues() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }

    // World: the increment is applied before the current rotation, about the fixed world axes.
    // Self: after it, about the object's own axes.
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    Transform* parent() const { return parentTransform; }
    // Re-parents, keeping the world position, rotation and scale unless keepWorld is false. Making an
    // object its own parent or the parent of one of its ancestors is ignored. The child goes last.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return children.size(); }
    Transform* GetChild(int index) const { return children.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    // Counts the changes to the list of children: while it reads the same, so do the children and their
    // order, and a caller may keep what it found out about them.
    std::uint64_t childListStamp() const { return childListChanges; }
    // The direct child with this name; a path "a/b" walks down one name per step. None when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class Lifecycle;
    friend class GameObject;
    // What normalized() gives back, and the product of two such rotations, is unit to within a few float
    // steps, and normalising it again only moves it by as much: such a value is kept as it is, which spares
    // a square root and four divisions for each of the thousands of pixels a frame turns.
    static Quaternion Unit(Quaternion q) {
        return Mathf::Abs(Quaternion::Dot(q, q) - 1.0f) < 4e-6f ? q : q.normalized();
    }
    void MarkDirty() { localChanged = true; }
    void DetachFromParent();

    // What a frame's facing pass reads and writes comes first, within one cache line.
    Transform* parentTransform = nullptr;
    Quaternion localRot;
    mutable bool localChanged = true;
    Vector3 localPos;
    Vector3 localScl{1, 1, 1};

    mutable WorldValues world;
    // Counts the recomputations of world; a transform is current while its own values are unchanged and
    // its parent's stamp is still the one it was derived from.
    mutable std::uint64_t worldStamp = 0;
    mutable std::uint64_t parentStampSeen = 0;

    ChildList children;
    std::uint64_t childListChanges = 0;
};

} // namespace engine
