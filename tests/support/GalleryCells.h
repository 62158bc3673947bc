#pragma once

#include "game/gallery/Cell.h"

namespace testing_support {

// The gallery cell of the whole gallery's picture index, or none.
game::Cell* CellAt(int pictureIndex);
// The first cell in the state given whose centre is on the screen, other than the picture besides; or none.
game::Cell* CellOnScreen(game::CellState state, int besides = -1);

} // namespace testing_support
