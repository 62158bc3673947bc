/*
 * Gives a gallery section's cells consecutive picture indices from firstPicture on, and remembers
 * where the section starts.
 */
#include "game/gallery/CellGroup.h"

namespace game {

void CellGroup::Refresh(int firstPicture) {
    first = firstPicture;
    for (std::size_t position = 0; position < cells.size(); ++position) {
        // An empty slot still uses up its index: from 10 on, with slot 1 empty, slot 2 shows
        // picture 12.
        if (cells[position]) {
            cells[position]->Refresh(first + static_cast<int>(position));
        }
    }
}

} // namespace game
