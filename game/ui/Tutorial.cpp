/*
 * Steps through the tutorial database with one counter, nextPicture, which StartPicture moves past
 * the picture it starts, so the picture last started is nextPicture - 1. PlayNext records that
 * picture, then starts another or ends the tutorial. Leaving a tutorial level sets interrupted,
 * which turns later PlayNext calls into End alone until PlayFrom clears it.
 */
#include "game/ui/Tutorial.h"

#include "game/core/SaveKeys.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/ui/GameScreen.h"

namespace game {

void Tutorial::Awake() {
    const engine::Ref<PictureDataBase>& database = DataBaseGetter::Instance().tutorialDatabase;
    pictureCount = database ? static_cast<int>(database->pictures.size()) : 0;
}

void Tutorial::Start() {
    PictureRotate::Instance().LevelLeft().AddListener(*this,
                                                      [this](const Level& left) { OnLevelLeft(left); });
}

void Tutorial::PlayNext() {
    // Nothing is recorded on this path, since OnLevelLeft has already recorded the picture if it
    // was solved.
    if (interrupted) {
        End();
        return;
    }
    // Comes before the end check so that the last picture is recorded too.
    RecordPrevious();
    if (nextPicture >= pictureCount) {
        End();
    } else {
        StartPicture();
    }
}

void Tutorial::PlayFrom(int index) {
    nextPicture = index;
    interrupted = false;
    StartPicture();
}

void Tutorial::OnLevelLeft(const Level& left) {
    if (left.outcome != OutcomeKind::Tutorial) {
        return;
    }
    if (left.solved) {
        RecordPrevious();
    }
    interrupted = true;
    ended.Invoke();
}

void Tutorial::RecordPrevious() const {
    // 0 means no picture has started yet; at 3, the key of index 2 is set.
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

// The home button of a tutorial picture leads to the gallery.
void Tutorial::StartPicture() {
    if (hiddenDuringTutorial) {
        hiddenDuringTutorial->SetActive(false);
    }
    LevelStart level(DataBaseGetter::Instance().tutorialDatabase, nextPicture++, OutcomeKind::Tutorial);
    level.clusterChance = clusterChance;
    level.clusterChanceStep = clusterChanceStep;
    PictureRotate::Instance().StartLevel(*this, std::move(level));
    UIController& ui = UIController::Instance();
    ui.ShowPanel(*ui.gamePanel);
    GameScreen::Instance().EnterGame(OutcomeKind::Gallery);
}

} // namespace game
