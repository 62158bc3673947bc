#include "tests/support/GalleryCells.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/gallery/GroupsController.h"

namespace testing_support {

game::Cell* CellAt(int pictureIndex) {
    return game::GroupsController::Instance().CellShowing(pictureIndex);
}

game::Cell* CellOnScreen(game::CellState state, int besides) {
    for (int index = 0; game::Cell* cell = CellAt(index); ++index) {
        const engine::Vector2 centre = engine::Canvas::ScreenCentreOf(*cell->gameObject());
        if (cell->state() == state && index != besides && centre.y > 0 &&
            centre.y < static_cast<float>(engine::Screen::height())) {
            return cell;
        }
    }
    return nullptr;
}

} // namespace testing_support
