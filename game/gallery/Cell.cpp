/*
 * Keeps a gallery cell's face and its tap action in step. Refresh reads the save store and ends in
 * one of the Show methods, each of which sets both the visible groups and currentState;
 * OnCellTapped then acts on currentState without reading the store again. A tap therefore follows
 * the face last drawn, and a change in the store shows only after another refresh. A watched ad
 * closes the loop by raising the stored count and refreshing.
 */
#include "game/gallery/Cell.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/GalleryLevels.h"
#include "game/picture/DataBaseGetter.h"

namespace game {

void Cell::Start() {
    // A cell without a Button on its object gets no click handler, and nothing is logged.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this] { OnCellTapped(); });
    }
}

void Cell::OnCellTapped() {
    switch (currentState) {
    case CellState::Open:
        PlayPicture();
        break;
    case CellState::Completed:
        ShowFinishedPicture();
        break;
    case CellState::Locked:
        // The reward may arrive after the cell has been destroyed, for example by a scene change.
        // The Ref then tests false, where a captured raw pointer would dangle.
        AdsManager::ShowRewarded([self = engine::Ref<Cell>(this)] {
            if (self) {
                self->OnUnlockAdWatched();
            }
        });
        break;
    }
}

void Cell::PlayPicture() {
    GalleryLevels::Play(*this, DataBaseGetter::Instance().galleryDatabase, pictureIndex);
}

// Dereferences the database, relying on the Completed state, which is set only after FindPicture
// has found a picture in it.
void Cell::ShowFinishedPicture() {
    GalleryLevels::ShowFinished(*this, *DataBaseGetter::Instance().galleryDatabase, pictureIndex);
}

// The count is stored before the refresh, which reads it back. With 3 ads needed, going from 1 to
// 2 redraws the lock as "2/3", and going from 2 to 3 opens the picture.
void Cell::OnUnlockAdWatched() {
    Increment(SaveKeys::PictureCountAds.At(pictureIndex));
    Refresh(pictureIndex);
}

void Cell::Refresh(int index) {
    // Kept even if the checks below fail, so a later RefreshCurrent tries the same picture again.
    pictureIndex = index;
    const Palette* picture = FindPicture(index);
    if (!picture || !FacesWired()) {
        return;
    }
    // Tested before the ad count, so a solved picture stays viewable however many ads it asks for.
    if (SaveKeys::PictureComplete.At(index).Get() == 1) {
        ShowCompleted(*picture);
        return;
    }
    // Neither ShowLocked nor ShowOpen touches the completed face, so it is hidden here in case the
    // cell last stood for a solved picture.
    completeGroup->gameObject()->SetActive(false);
    if (picture->countAdsForOpen != 0) {
        const int watched = SaveKeys::PictureCountAds.At(index).Get();
        if (watched < picture->countAdsForOpen) {
            ShowLocked(watched, picture->countAdsForOpen);
            return;
        }
    }
    ShowOpen();
}

void Cell::RefreshCurrent() {
    Refresh(pictureIndex);
}

void Cell::MarkCompleted() {
    SaveKeys::PictureComplete.At(pictureIndex).Set(1);
}

// A missing database counts as zero pictures, so any index is then logged as outside it. The
// pointer returned points into the database's own vector and is good only while that vector is not
// resized.
const Palette* Cell::FindPicture(int index) const {
    const engine::Ref<PictureDataBase>& database = DataBaseGetter::Instance().galleryDatabase;
    const int count = database ? static_cast<int>(database->pictures.size()) : 0;
    if (index < 0 || index >= count) {
        engine::Log::Error("Cell \"" + gameObject()->name + "\": picture index " + std::to_string(index) +
                           " is outside the gallery database (" + std::to_string(count) +
                           " pictures); the face is left as it was");
        return nullptr;
    }
    return &database->pictures[static_cast<std::size_t>(index)];
}

// Each group is tested before its label is looked up, because OpenLabel and LockLabel dereference
// the group. Only the first missing face is reported. The Show methods check nothing themselves,
// so this must pass before they run.
bool Cell::FacesWired() const {
    const char* missing = nullptr;
    if (!openGroup || !OpenLabel()) {
        missing = "openGroup with a Text on its object";
    } else if (!lockGroup || !LockLabel()) {
        missing = "lockGroup with a Text on its child \"Text\"";
    } else if (!completeGroup || !completeGroup->gameObject()->GetComponent<engine::Image>()) {
        missing = "completeGroup with an Image on its object";
    }
    if (missing) {
        engine::Log::Error("Cell \"" + gameObject()->name + "\": no " + missing +
                           "; the face is left as it was");
    }
    return !missing;
}

engine::Text* Cell::OpenLabel() const {
    return openGroup->gameObject()->GetComponent<engine::Text>();
}

engine::Text* Cell::LockLabel() const {
    engine::Transform* label = lockGroup->transform()->Find("Text");
    // The child may be missing or carry no Text; both give null, which FacesWired reports.
    return label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void Cell::ShowCompleted(const Palette& picture) {
    openGroup->gameObject()->SetActive(false);
    lockGroup->gameObject()->SetActive(false);
    completeGroup->gameObject()->SetActive(true);
    // Set along with the activation, so that a group left transparent becomes visible too.
    completeGroup->alpha = 1;
    completeGroup->gameObject()->GetComponent<engine::Image>()->sprite = picture.sprite;
    currentState = CellState::Completed;
}

// The lock's object is not activated here: it is active from the editor, and only the open face, which no
// locked picture returns from, deactivates it.
void Cell::ShowLocked(int watched, int needed) {
    openGroup->gameObject()->SetActive(false);
    lockGroup->alpha = 1;
    LockLabel()->text = std::to_string(watched) + "/" + std::to_string(needed);
    currentState = CellState::Locked;
}

void Cell::ShowOpen() {
    lockGroup->gameObject()->SetActive(false);
    openGroup->gameObject()->SetActive(true);
    openGroup->alpha = 1;
    OpenLabel()->text = std::to_string(pictureIndex + 1);
    currentState = CellState::Open;
}

} // namespace game
