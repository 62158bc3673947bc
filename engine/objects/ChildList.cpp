#include "engine/objects/ChildList.h"

#include <algorithm>

namespace engine {

void ChildList::Remove(const Transform* child) {
    const std::size_t slot = SlotOf(child);
    if (slot == slots.size()) {
        return;
    }
    const auto removed = slots.begin() + static_cast<std::ptrdiff_t>(slot);
    if (slot - firstSlot < slots.size() - slot) {
        std::move_backward(slots.begin() + static_cast<std::ptrdiff_t>(firstSlot), removed, removed + 1);
        ++firstSlot;
    } else {
        slots.erase(removed);
    }
    // Each child moved here was preceded by a removal at the front, so the moves cost one per removal.
    if (firstSlot > static_cast<std::size_t>(size())) {
        slots.erase(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(firstSlot));
        firstSlot = 0;
    }
}

int ChildList::IndexOf(const Transform* child) const {
    return static_cast<int>(SlotOf(child) - firstSlot);
}

// Searches from both ends at once; slots.size() when absent.
std::size_t ChildList::SlotOf(const Transform* child) const {
    for (std::size_t front = firstSlot, back = slots.size(); front < back; ++front) {
        if (slots[front] == child) {
            return front;
        }
        if (slots[--back] == child) {
            return back;
        }
    }
    return slots.size();
}

} // namespace engine
