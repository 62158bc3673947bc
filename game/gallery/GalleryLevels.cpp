/*
 * Takes the player from a gallery cell to a level or to the finished picture: each method sets the
 * picture going first, then hides the gallery panel and passes on what is to follow as callbacks.
 */
#include "game/gallery/GalleryLevels.h"

#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/ui/GameScreen.h"

#include <utility>

namespace game {

// The previous level's picture goes first: a tap while the gallery fades in comes before its teardown.
void GalleryLevels::Play(LevelCell& cell, engine::Ref<PictureDataBase> database, int pictureIndex) {
    LevelStart level(std::move(database), pictureIndex, OutcomeKind::Gallery);
    // Set before the level is moved into StartLevel, as the local is spent after that.
    level.cell = &cell;
    PictureRotate::Instance().StartLevel(cell, std::move(level));
    UIController& ui = UIController::Instance();
    // The callbacks capture nothing and fetch the singletons when they run, so they do not depend
    // on the cell.
    ui.HidePanel(*ui.galleryPanel,
                 {[] { UIController::Instance().ShowPanel(*UIController::Instance().gamePanel); },
                  [] { GameScreen::Instance().EnterGame(OutcomeKind::Gallery); }});
}

void GalleryLevels::ShowFinished(LevelCell& cell, PictureDataBase& database, int pictureIndex) {
    CreatePicture& builder = CreatePicture::Instance();
    builder.ClearPicture();
    cell.StartRoutine(builder.BuildPicture(database, pictureIndex, true, 0, 0));
    PictureRotate& rotate = PictureRotate::Instance();
    // Without target angles both turns below use the zero vector; the pixels and the whole picture
    // get the same angles.
    const engine::Vector2 front =
        rotate.targetAngles.empty() ? engine::Vector2{} : rotate.targetAngles.front();
    builder.ResetPixelRotations({front.x, front.y, 0});
    rotate.SetRotation({front.x, front.y, 0});
    UIController& ui = UIController::Instance();
    ui.HidePanel(*ui.galleryPanel,
                 {[] { UIController::Instance().ShowPanel(*UIController::Instance().winPanel); }});
}

} // namespace game
