#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace engine {

class Transform;

// The ordered children of a transform. Reading a child by index is constant time. Finding and removing a
// child costs in proportion to its distance from the nearer end of the list, so a parent whose children
// leave from the front (a pool handing out thousands of objects in order) or from the back pays nothing
// for the length of the list.
class ChildList {
public:
    int size() const { return static_cast<int>(slots.size() - firstSlot); }
    // Throws std::out_of_range for an index outside the list.
    Transform* at(std::size_t index) const {
        if (index >= slots.size() - firstSlot) {
            throw std::out_of_range("ChildList: no child at this index");
        }
        return slots[firstSlot + index];
    }
    Transform* const* begin() const { return slots.data() + firstSlot; }
    Transform* const* end() const { return slots.data() + slots.size(); }

    void PushBack(Transform* child) { slots.push_back(child); }
    // Removes the child, keeping the others in order; a child not in the list is ignored.
    void Remove(const Transform* child);
    // The child's place in the list, or size() when it is not there.
    int IndexOf(const Transform* child) const;

private:
    std::size_t SlotOf(const Transform* child) const;

    // The children are slots[firstSlot...]; the slots before them are left over from removals at the front
    // and are given back once they outnumber the children.
    std::vector<Transform*> slots;
    std::size_t firstSlot = 0;
};

} // namespace engine
