#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Transform;

// Position, rotation and scale, local to a parent or in the world.
struct TransformValues {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

// The local and world values of every transform of a world, in arrays indexed by a slot that each transform
// holds, so that deriving world values walks contiguous memory instead of one heap block per transform.
//
// World values are derived lazily and cached. A change marks only the transform itself and its hierarchy (its
// root with everything below), and the first read after changes starts a new epoch; every slot remembers the
// epoch at which it was last known current and the one at which its world values were last recomputed. A
// read that finds the epoch moved makes sure of the parents first and recomputes only where a transform or
// one above it changed. DeriveAll does the same in one pass over the slots of every changed hierarchy, which
// lie side by side in hierarchy order (every parent before its children, breadth first), so that a frame
// turning thousands of objects pays for their world values in one linear pass, and the hierarchies in which
// nothing changed cost nothing.
class TransformStore {
public:
    using Slot = std::uint32_t;
    static constexpr Slot None = std::numeric_limits<Slot>::max();

    TransformStore() = default;
    TransformStore(const TransformStore&) = delete;
    TransformStore& operator=(const TransformStore&) = delete;

    // What normalized() gives back, and the product of two such rotations, is unit to within a few float
    // steps, and normalising it again only moves it by as much: such a value is kept as it is, which spares
    // a square root and four divisions for each of the thousands of pixels a frame turns.
    static constexpr float UnitTolerance = 4e-6f;
    static Quaternion Unit(Quaternion q) {
        return std::fabs(Quaternion::Dot(q, q) - 1.0f) < UnitTolerance ? q : q.normalized();
    }

    // A slot for a new transform without a parent. The owner's slot changes when the store puts its
    // arrays in order; the store writes the new one into the owner.
    Slot Add(Transform& owner, TransformValues local);
    void Remove(Slot slot);

    TransformValues local(Slot slot) const { return Unpack(locals[slot]); }
    Vector3 localPosition(Slot slot) const { return Unpack(locals[slot].position); }
    Quaternion localRotation(Slot slot) const { return UnpackRotation(locals[slot].rotation); }
    Vector3 localScale(Slot slot) const { return Unpack(locals[slot].scale); }
    // Each setter marks the slot changed.
    void SetLocal(Slot slot, const TransformValues& values) {
        locals[slot] = Pack(values);
        MarkChanged(slot);
    }
    void SetLocalPosition(Slot slot, Vector3 value) {
        locals[slot].position = Pack(value);
        MarkChanged(slot);
    }
    void SetLocalRotation(Slot slot, Quaternion value) {
        locals[slot].rotation = Pack(value);
        MarkChanged(slot);
    }
    void SetLocalScale(Slot slot, Vector3 value) {
        locals[slot].scale = Pack(value);
        MarkChanged(slot);
    }
    // Also marks the slot changed.
    void SetParent(Slot slot, Slot parent);

    // The world values, derived first if anything they depend on changed.
    TransformValues world(Slot slot) {
        StartEpochAfterChanges();
        if (nodes[slot].verifiedAt != epoch) {
            Verify(slot);
        }
        return Unpack(worlds[slot]);
    }
    // Brings every world value up to date, going over the hierarchies (a root with everything below it) in
    // which something changed since the last time. After a change of the hierarchy (a transform made,
    // destroyed or re-parented) it first puts the arrays in hierarchy order, into arrays kept from the last
    // time, and goes over all of them.
    void DeriveAll();

    // Four floats, which GCC and Clang keep in one SIMD register where the target has them and treat as plain
    // floats where it has not. Vectors leave the fourth lane 0.
    using Lanes = float __attribute__((vector_size(16)));

private:
    // Values as the derivation reads and writes them: whole four-float registers, loaded and stored as they
    // are.
    struct Packed {
        Lanes position;
        Lanes rotation;
        Lanes scale{1, 1, 1, 0};
    };
    struct Node {
        Slot parent = None;
        // Which entry of hierarchies holds the slot; set when the arrays are put in order.
        std::uint32_t hierarchy = 0;
        std::uint64_t verifiedAt = 0;
        std::uint64_t recomputedAt = 0;
        bool localChanged = true;
    };
    // The slots of one root and everything below it, which lie side by side in hierarchy order.
    struct Hierarchy {
        Slot begin;
        Slot end;
        bool changed;
    };

    static Lanes Pack(Vector3 v) { return Lanes{v.x, v.y, v.z, 0}; }
    static Lanes Pack(Quaternion q) { return Lanes{q.x, q.y, q.z, q.w}; }
    static Packed Pack(const TransformValues& values) {
        return {Pack(values.position), Pack(values.rotation), Pack(values.scale)};
    }
    static Vector3 Unpack(Lanes v) { return {v[0], v[1], v[2]}; }
    static Quaternion UnpackRotation(Lanes q) { return {q[0], q[1], q[2], q[3]}; }
    static TransformValues Unpack(const Packed& values) {
        return {Unpack(values.position), UnpackRotation(values.rotation), Unpack(values.scale)};
    }
    // Plain stores: counting up the epoch here would make a loop setting thousands of transforms wait on one
    // counter, so the next read counts it up once.
    void MarkChanged(Slot slot) {
        nodes[slot].localChanged = true;
        changedInEpoch = true;
        if (inHierarchyOrder) {
            hierarchies[nodes[slot].hierarchy].changed = true;
        }
    }
    void StartEpochAfterChanges() {
        if (changedInEpoch) {
            ++epoch;
            changedInEpoch = false;
        }
    }
    static Packed Compose(const Packed& above, const Packed& local);
    // Verifies the parents above first, then the slot.
    void Verify(Slot slot);
    // The parent must be current in this epoch.
    void Refresh(Slot slot);
    // Leaves out the slots of removed transforms.
    void PutInHierarchyOrder();
    void MoveToOrdered(Transform& transform, Slot parent, std::uint32_t hierarchy);

    std::vector<Packed> locals;
    std::vector<Packed> worlds;
    std::vector<Node> nodes;
    // The transform of each slot; none once it is removed.
    std::vector<Transform*> owners;
    // What PutInHierarchyOrder fills, swapped with the arrays above.
    std::vector<Packed> orderedLocals;
    std::vector<Packed> orderedWorlds;
    std::vector<Node> orderedNodes;
    std::vector<Transform*> orderedOwners;
    std::vector<Hierarchy> hierarchies;
    std::vector<Hierarchy> orderedHierarchies;
    bool inHierarchyOrder = true;
    std::size_t removedSlots = 0;
    // Counts the spans of reads with no change between them. Starts above every node's verifiedAt, so that
    // nothing reads as current before it is derived.
    std::uint64_t epoch = 1;
    bool changedInEpoch = false;
};

} // namespace engine
