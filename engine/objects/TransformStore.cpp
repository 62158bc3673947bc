#include "engine/objects/TransformStore.h"

#include "engine/objects/Transform.h"

#include <cstring>

namespace engine {

namespace {

using Lanes = TransformStore::Lanes;
Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}

template <int A, int B, int C, int D> Lanes Shuffle(Lanes v) {
    return __builtin_shufflevector(v, v, A, B, C, D);
}

// a * b as Quaternion::operator* composes them: b first, then a.
Lanes Product(Lanes a, Lanes b) {
    return Splat(a[3]) * b + Splat(a[0]) * Shuffle<3, 2, 1, 0>(b) * Lanes{1, -1, 1, -1} +
           Splat(a[1]) * Shuffle<2, 3, 0, 1>(b) * Lanes{1, 1, -1, -1} +
           Splat(a[2]) * Shuffle<1, 0, 3, 2>(b) * Lanes{-1, 1, 1, -1};
}

// a x b of two vectors whose fourth lane is 0; the result's is 0 too.
Lanes Cross(Lanes a, Lanes b) {
    return Shuffle<1, 2, 0, 3>(a) * Shuffle<2, 0, 1, 3>(b) - Shuffle<2, 0, 1, 3>(a) * Shuffle<1, 2, 0, 3>(b);
}

// v turned by the unit quaternion q, as Quaternion::operator* turns a vector.
Lanes Rotate(Lanes q, Lanes v) {
    const Lanes axis = q * Lanes{1, 1, 1, 0};
    const Lanes t = Cross(axis, v) * Splat(2);
    return v + t * Splat(q[3]) + Cross(axis, t);
}

// TransformStore::Unit on a rotation in lanes.
Lanes UnitRotation(Lanes rotation) {
    const Lanes squares = rotation * rotation;
    const Lanes pairs = squares + Shuffle<2, 3, 0, 1>(squares);
    const float length = (pairs + Shuffle<1, 0, 3, 2>(pairs))[0];
    if (std::fabs(length - 1.0f) < TransformStore::UnitTolerance) {
        return rotation;
    }
    const Quaternion q = Quaternion{rotation[0], rotation[1], rotation[2], rotation[3]}.normalized();
    return Lanes{q.x, q.y, q.z, q.w};
}

// Bit for bit; a rotation whose zeros are negative does not count.
bool IsIdentity(Lanes rotation) {
    constexpr Lanes identity{0, 0, 0, 1};
    return std::memcmp(&rotation, &identity, sizeof(Lanes)) == 0;
}

} // namespace

// The world values under a parent with the given world values. A transform that keeps its parent's rotation
// (each pixel inside a cluster) takes it as it is, which is what the product with the identity gives.
inline TransformStore::Packed TransformStore::Compose(const Packed& above, const Packed& local) {
    return {above.position + Rotate(above.rotation, above.scale * local.position),
            IsIdentity(local.rotation) ? above.rotation
                                       : UnitRotation(Product(above.rotation, local.rotation)),
            above.scale * local.scale};
}

// Slots of removed transforms stay until the arrays are next put in order; once they outnumber the live
// ones that happens here, so that a run that never draws does not grow without end.
TransformStore::Slot TransformStore::Add(Transform& owner, TransformValues local) {
    if (removedSlots > owners.size() - removedSlots) {
        PutInHierarchyOrder();
    }
    inHierarchyOrder = false;
    locals.push_back(Pack(local));
    worlds.emplace_back();
    nodes.emplace_back();
    owners.push_back(&owner);
    return static_cast<Slot>(owners.size() - 1);
}

void TransformStore::Remove(Slot slot) {
    owners[slot] = nullptr;
    ++removedSlots;
    inHierarchyOrder = false;
}

void TransformStore::SetParent(Slot slot, Slot parent) {
    nodes[slot].parent = parent;
    inHierarchyOrder = false;
    MarkChanged(slot);
}

// Inline, so that the pass over thousands of transforms pays no call for each.
inline void TransformStore::Refresh(Slot slot) {
    Node& node = nodes[slot];
    if (node.parent == None) {
        if (node.localChanged) {
            worlds[slot] = locals[slot];
            node.recomputedAt = epoch;
        }
    } else if (node.localChanged || nodes[node.parent].recomputedAt > node.verifiedAt) {
        worlds[slot] = Compose(worlds[node.parent], locals[slot]);
        node.recomputedAt = epoch;
    }
    node.localChanged = false;
    node.verifiedAt = epoch;
}

void TransformStore::Verify(Slot slot) {
    const Slot parent = nodes[slot].parent;
    if (parent != None && nodes[parent].verifiedAt != epoch) {
        Verify(parent);
    }
    Refresh(slot);
}

void TransformStore::DeriveAll() {
    if (!inHierarchyOrder) {
        PutInHierarchyOrder();
    }
    StartEpochAfterChanges();
    for (Hierarchy& hierarchy : hierarchies) {
        if (!hierarchy.changed) {
            continue;
        }
        for (Slot slot = hierarchy.begin; slot < hierarchy.end; ++slot) {
            if (nodes[slot].verifiedAt != epoch) {
                Refresh(slot);
            }
        }
        hierarchy.changed = false;
    }
}

// Each root with everything below it, breadth first: the root, then the children of each listed transform
// in turn. Parents come before their children, and the children of one parent (the thousands of pixels
// under the picture's root) lie side by side, so that a pass touching them reads them in a row.
void TransformStore::PutInHierarchyOrder() {
    orderedLocals.clear();
    orderedWorlds.clear();
    orderedNodes.clear();
    orderedOwners.clear();
    orderedHierarchies.clear();
    for (Transform* owner : owners) {
        if (!owner || owner->parent()) {
            continue;
        }
        const auto hierarchy = static_cast<std::uint32_t>(orderedHierarchies.size());
        const auto begin = static_cast<Slot>(orderedOwners.size());
        MoveToOrdered(*owner, None, hierarchy);
        for (Slot parent = begin; parent < orderedOwners.size(); ++parent) {
            for (Transform* child : orderedOwners[parent]->children) {
                MoveToOrdered(*child, parent, hierarchy);
            }
        }
        orderedHierarchies.push_back({begin, static_cast<Slot>(orderedOwners.size()), true});
    }
    locals.swap(orderedLocals);
    worlds.swap(orderedWorlds);
    nodes.swap(orderedNodes);
    owners.swap(orderedOwners);
    hierarchies.swap(orderedHierarchies);
    inHierarchyOrder = true;
    removedSlots = 0;
}

void TransformStore::MoveToOrdered(Transform& transform, Slot parent, std::uint32_t hierarchy) {
    const Slot from = transform.slot;
    orderedLocals.push_back(locals[from]);
    orderedWorlds.push_back(worlds[from]);
    orderedNodes.push_back(nodes[from]);
    orderedNodes.back().parent = parent;
    orderedNodes.back().hierarchy = hierarchy;
    orderedOwners.push_back(&transform);
    transform.slot = static_cast<Slot>(orderedOwners.size() - 1);
}

} // namespace engine
