/*
 * Finds gallery cells by picture index or by what is visible, and scrolls the gallery by writing
 * its saved position and having it restored.
 */
#include "tests/support/GalleryCells.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/GalleryPosition.h"
#include "game/gallery/GroupsController.h"

namespace testing_support {

game::Cell* CellAt(int pictureIndex) {
    return game::GroupsController::Instance().CellShowing(pictureIndex);
}

game::Cell* CellOnScreen(game::CellState state, int besides) {
    // The walk ends at the first index without a cell, so cells past a gap would not be found. A
    // centre exactly on the screen's edge does not count as visible.
    for (int index = 0; game::Cell* cell = CellAt(index); ++index) {
        const engine::Vector2 centre = engine::Canvas::ScreenCentreOf(*cell->gameObject());
        if (cell->state() == state && index != besides && centre.y > 0 &&
            centre.y < static_cast<float>(engine::Screen::height())) {
            return cell;
        }
    }
    return nullptr;
}

// Through the stored position, which the gallery also puts back should it start after this.
void ScrollToTheSections() {
    const engine::GameObject& first = *CellAt(0)->gameObject();
    auto* position = engine::FindFirstObjectByType<game::GalleryPosition>();
    const auto* content = position->gameObject()->GetComponent<engine::RectTransform>();
    // The distance the first cell must rise, in pixels. On a screen 2000 high with its centre at
    // -400, that is 1000 + 400 = 1400, or 700 canvas units at a scale factor of 2.
    const float pixels =
        static_cast<float>(engine::Screen::height()) * 0.5f - engine::Canvas::ScreenCentreOf(first).y;
    game::SaveKeys::PositionGallery.Set(content->anchoredPosition.y +
                                        pixels / engine::Canvas::Above(first)->scaleFactor());
    position->RestorePosition();
}

} // namespace testing_support
