#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "game/gallery/Cell.h"

#include <vector>

namespace game {

// One section of the gallery: its cells in display order, which show consecutive pictures.
class CellGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<Cell>> cells;

    // Refreshes the cells with the pictures from first on.
    void Refresh(int first);
    int cellCount() const { return static_cast<int>(cells.size()); }
    int firstIndex() const { return first; }

private:
    int first = 0;
};

} // namespace game
