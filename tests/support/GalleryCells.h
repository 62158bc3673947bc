#pragma once

#include "game/gallery/Cell.h"

namespace testing_support {

// The gallery cell of the whole gallery's picture index, or none.
game::Cell* CellAt(int pictureIndex);
// The first cell in the state given whose centre is on the screen, other than the picture besides; or none.
game::Cell* CellOnScreen(game::CellState state, int besides = -1);
// Puts the gallery where a player who had scrolled down to its pictures left it, the first picture's cell
// in the middle of the screen, at once and without a drag: the puzzle sets above the sections can fill the
// gallery's first screen.
void ScrollToTheSections();

} // namespace testing_support
