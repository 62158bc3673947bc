/*
 * Hands each group the index its first cell shows, as a running total, and finds a cell again from
 * those ranges.
 */
#include "game/gallery/GroupsController.h"

#include "game/ui/Tutorial.h"

namespace game {

void GroupsController::Start() {
    RefreshAll();
    Tutorial::Instance().Ended().AddListener(*this, [this] { RefreshAll(); });
}

Cell* GroupsController::CellShowing(int pictureIndex) const {
    for (const engine::Ref<CellGroup>& group : groups) {
        // With groups of 6 and 8 cells, picture 9 is at position 3 of the second. A null group
        // gives -1, which never matches.
        const int position = group ? pictureIndex - group->firstIndex() : -1;
        if (position >= 0 && position < group->cellCount()) {
            return group->cells[static_cast<std::size_t>(position)].get();
        }
    }
    return nullptr;
}

void GroupsController::RefreshAll() {
    int next = 0;
    for (const engine::Ref<CellGroup>& group : groups) {
        if (group) {
            group->Refresh(next);
            next += group->cellCount();
        }
    }
}

} // namespace game
