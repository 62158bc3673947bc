/*
 * Loops the tutorial pictures in one coroutine, which hands over to the builder and PictureRotate
 * and then sleeps until the Finished listener sets the shared flag. Start adds that listener
 * before it starts the routine, so no Finished can slip by in between.
 */
#include "game/scenes/TutorialPlaylist.h"

#include "engine/runtime/Log.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"

namespace game {

void TutorialPlaylist::Start() {
    PictureRotate::Instance().Finished().AddListener(*this, [this] { finished = true; });
    StartRoutine(Play());
}

// The waits are named, not temporaries: GCC 12 destroys a temporary awaiter's condition twice.
engine::Routine TutorialPlaylist::Play() {
    const engine::Ref<PictureDataBase> database = DataBaseGetter::Instance().tutorialDatabase;
    if (!database || database->pictures.empty()) {
        engine::Log::Error("TutorialPlaylist: the tutorial database is missing or empty; nothing is played");
        co_return;
    }
    co_await engine::WaitUntil{
        [this] { return !poolRoot || poolRoot->childCount() >= PictureDataBase::MaxPixels; }};
    const int count = static_cast<int>(database->pictures.size());
    // With 3 pictures the index runs 0, 1, 2, 0; the empty check above keeps count from being zero
    // here.
    for (pictureIndex = 0;; pictureIndex = (pictureIndex + 1) % count) {
        // Cleared before the build, or the last picture's flag would end this one's wait at once.
        finished = false;
        StartRoutine(CreatePicture::Instance().BuildPicture(*database, pictureIndex, false, 0, 0));
        PictureRotate::Instance().PrepareForPicture(OutcomeKind::Tutorial, {}, {});
        co_await engine::WaitUntil{[this] { return finished; }};
        co_await engine::WaitForSeconds{solvedPictureSeconds};
        CreatePicture::Instance().ClearPicture();
    }
}

} // namespace game
