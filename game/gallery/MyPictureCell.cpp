/*
 * Shows one of the player's own pictures and reacts to taps on it. The section calls Show with an
 * id and a place; the id finds the completion in MyPictures, the place finds the record in the
 * section's database. RefreshCurrent copies the completion into isCompleted, which sets the look
 * and decides what a tap opens.
 */
#include "game/gallery/MyPictureCell.h"

#include "engine/platform/Analytics.h"
#include "game/gallery/GalleryLevels.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/import/MyPictures.h"

#include <utility>

namespace game {

void MyPictureCell::Start() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this] { OnCellTapped(); });
    }
    if (deleteButton) {
        deleteButton->onClick.AddListener(*this,
                                          [this] { MyPicturesSection::Instance().AskToDelete(pictureId); });
    }
}

void MyPictureCell::Show(int id, int place, engine::SpriteRef sprite) {
    pictureId = id;
    sectionPlace = place;
    if (picture) {
        picture->sprite = std::move(sprite);
    }
    gameObject()->SetActive(true);
    // Comes after the id is stored, since the completion is looked up by it.
    RefreshCurrent();
}

void MyPictureCell::RefreshCurrent() {
    isCompleted = MyPictures::IsCompleted(pictureId);
    if (picture) {
        picture->color.a = isCompleted ? 1 : OpenAlpha;
    }
    if (playMark) {
        playMark->SetActive(!isCompleted);
    }
}

// Writes to the store alone; isCompleted and the look change at the next RefreshCurrent.
void MyPictureCell::MarkCompleted() {
    MyPictures::MarkCompleted(pictureId);
    engine::Analytics::Client().DesignEvent("MyPictureCompleted");
}

void MyPictureCell::OnCellTapped() {
    const engine::Ref<PictureDataBase>& database = MyPicturesSection::Instance().database;
    if (!database) {
        return;
    }
    if (isCompleted) {
        GalleryLevels::ShowFinished(*this, *database, sectionPlace);
    } else {
        GalleryLevels::Play(*this, database, sectionPlace);
    }
}

} // namespace game
