#pragma once

#include "engine/objects/Object.h"
#include "game/core/Singleton.h"
#include "game/gallery/CellGroup.h"

#include <vector>

namespace game {

// Numbers the gallery's cells and redraws them. Numbering is positional: the sections in list order, and
// within a section its cells in list order, take consecutive picture indices from 0, so cell k of the whole
// gallery shows picture k of the gallery database.
class GroupsController : public Singleton<GroupsController> {
public:
    std::vector<engine::Ref<CellGroup>> groups;

    void RefreshAll();
    // The cell that shows the picture, or none.
    Cell* CellShowing(int pictureIndex) const;

protected:
    // Refreshes every cell, and again whenever the tutorial ends, so its pictures show as completed.
    void Start() override;
};

} // namespace game
