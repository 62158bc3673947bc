#include "game/gallery/GroupsController.h"

#include "game/ui/Tutorial.h"

namespace game {

void GroupsController::Start() {
    RefreshAll();
    Tutorial::Instance().Ended().AddListener(*this, [this] { RefreshAll(); });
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
