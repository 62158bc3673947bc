/*
 * Opens the level named by choice straight after start. Start launches Open, which waits a frame,
 * hides the privacy panel and the gallery, and then goes by the source: a tutorial index is handed
 * to the tutorial, while a gallery or puzzle picture goes through Play, which starts the level,
 * shows the game panel and enters the game screen.
 */
#include "game/gallery/LevelShortcut.h"

#include "engine/objects/GameObject.h"
#include "game/gallery/GroupsController.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Tutorial.h"

namespace game {

void LevelShortcut::Start() {
    StartRoutine(Open());
}

// One frame on, every screen has made its start-up choice, which this then overrides.
engine::Routine LevelShortcut::Open() {
    co_await engine::NextFrame{};
    UIController& ui = UIController::Instance();
    ui.privacyPanel->gameObject()->SetActive(false);
    ui.HidePanel(*ui.galleryPanel);
    DataBaseGetter& databases = DataBaseGetter::Instance();
    switch (choice.source) {
    case PictureSource::Gallery:
        Play(*databases.galleryDatabase, OutcomeKind::Gallery,
             GroupsController::Instance().CellShowing(choice.index));
        break;
    case PictureSource::Puzzle:
        Play(*databases.puzzleDatabase, OutcomeKind::PuzzleSet, nullptr);
        break;
    case PictureSource::Tutorial:
        Tutorial::Instance().PlayFrom(choice.index);
        break;
    }
}

// The caller pairs the database with its outcome. The cell is null for a puzzle part, which has
// none in the gallery.
void LevelShortcut::Play(PictureDataBase& database, OutcomeKind outcome, Cell* cell) {
    LevelStart level(&database, choice.index, outcome);
    level.cell = cell;
    PictureRotate::Instance().StartLevel(*this, std::move(level));
    UIController& ui = UIController::Instance();
    ui.ShowPanel(*ui.gamePanel);
    GameScreen::Instance().EnterGame(outcome);
}

} // namespace game
