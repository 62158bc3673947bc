#pragma once

#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/ImportScreen.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/InterfaceKit.h"

namespace game {

// The gallery and the puzzle-set screens, laid out from the content (game/gallery/GalleryLayout.h):
//   GalleryPanel   the title with the settings button and the back-to-top button opposite it; a scrolling
//                  content whose top is at GalleryTopPosition: the puzzle-set previews, then each section's
//                  title and its cells, so that cell k shows picture k, in as many columns as the screen's
//                  width holds (game/gallery/GalleryGrid.h)
//                  and last the "My pictures" section: the add button and a cell for each picture the
//                  player may keep, shown once kept (game/gallery/MyPicturesSection.h)
//   PuzzlePanel    the back button and one set at a time: its pieces in place on a board, see-through
//                  with a plus sign until solved
//   ImportPanel    a player's image as the picture it makes: its title, the picture, its size in squares,
//                  the three sizes to pick from, Keep and Cancel (game/gallery/ImportScreen.h)
//   DeletePanel    the question whether to delete one of the player's pictures, Delete and Keep it
// with GroupsController, GalleryGrid, GalleryPosition, GalleryNavigation, PuzzleScreen, MyPicturesSection
// (with the database of the player's pictures) and ImportScreen wired to them.
// Cells the layout holds beyond the gallery's pictures are left out with one error.
struct GalleryScreens {
    CanvasGroupAnimation* gallery = nullptr;
    CanvasGroupAnimation* puzzle = nullptr;
    engine::Button* puzzleBack = nullptr;
    engine::Button* settings = nullptr;
    ImportScreen* import = nullptr;
    engine::Button* importCancel = nullptr;
    CanvasGroupAnimation* deleteQuestion = nullptr;
    engine::Button* deleteKeep = nullptr;
};

class GalleryInterface {
public:
    static GalleryScreens Build(engine::Transform* canvas, const InterfaceKit& kit,
                                const GalleryLayout& layout, const PictureDataBase& gallery,
                                const PictureDataBase& puzzle);
};

} // namespace game
