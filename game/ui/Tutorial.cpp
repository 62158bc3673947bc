#include "game/ui/Tutorial.h"

#include "game/core/SaveKeys.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/ui/GameScreen.h"

namespace game {

void Tutorial::Awake() {
    const engine::Ref<PictureDataBase>& database = DataBaseGetter::Instance().tutorialDatabase;
    pictureCount = database ? static_cast<int>(database->pictures.size()) : 0;
}

void Tutorial::PlayNext() {
    RecordPrevious();
    if (nextPicture >= pictureCount) {
        End();
    } else {
        StartPicture();
    }
}

void Tutorial::PlayFrom(int index) {
    nextPicture = index;
    StartPicture();
}

void Tutorial::RecordPrevious() const {
    if (nextPicture != 0) {
        SaveKeys::PictureComplete.At(nextPicture - 1).Set(1);
    }
}

void Tutorial::End() {
    if (hiddenDuringTutorial) {
        hiddenDuringTutorial->SetActive(true);
    }
    ended.Invoke();
    UIController& ui = UIController::Instance();
    ui.ShowPanel(*ui.galleryPanel);
}

// Everything from the teardown to PrepareForPicture runs in one frame, so the rotation is rewired before
// the build can report the picture built. The home button of a tutorial picture leads to the gallery.
void Tutorial::StartPicture() {
    if (hiddenDuringTutorial) {
        hiddenDuringTutorial->SetActive(false);
    }
    CreatePicture& builder = CreatePicture::Instance();
    builder.ClearPicture();
    StartRoutine(builder.BuildPicture(*DataBaseGetter::Instance().tutorialDatabase, nextPicture, false,
                                      clusterChance, clusterChanceStep));
    UIController& ui = UIController::Instance();
    ui.ShowPanel(*ui.gamePanel);
    GameScreen::Instance().EnterGame(OutcomeKind::Gallery);
    PictureRotate::Instance().PrepareForPicture(OutcomeKind::Tutorial, {}, {});
    ++nextPicture;
}

} // namespace game
