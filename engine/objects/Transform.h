#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/ChildList.h"
#include "engine/objects/Component.h"
#include "engine/objects/TransformStore.h"

#include <cstdint>
#include <string_view>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, local to its parent, with ordered children. The values live in
// the world's TransformStore, which derives the world values on demand and caches them: a change marks only
// the transform itself, so turning a root with thousands of children costs nothing until they are read, and
// each is then derived once (TransformStore tells how).
class Transform final : public Component {
public:
    // The world values of one transform, read together.
    using WorldValues = TransformValues;

    Transform();
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 localPosition() const { return store->localPosition(slot); }
    Quaternion localRotation() const { return store->localRotation(slot); }
    Vector3 localScale() const { return store->localScale(slot); }
    Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
    void SetLocalPosition(Vector3 value);
    // Rotations are stored normalised; one already unit to float precision is stored as given.
    void SetLocalRotation(Quaternion value) { store->SetLocalRotation(slot, TransformStore::Unit(value)); }
    void SetLocalScale(Vector3 value);

    Vector3 position() const { return worldValues().position; }
    Quaternion rotation() const { return worldValues().rotation; }
    Vector3 lossyScale() const { return worldValues().scale; }
    WorldValues worldValues() const { return store->world(slot); }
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
    friend class TransformStore;
    // The local values that give these world values under the parent.
    static TransformValues LocalUnder(const Transform* parent, const WorldValues& world);
    void DetachFromParent();

    TransformStore* store;
    TransformStore::Slot slot;
    Transform* parentTransform = nullptr;
    ChildList children;
    std::uint64_t childListChanges = 0;
};

} // namespace engine
