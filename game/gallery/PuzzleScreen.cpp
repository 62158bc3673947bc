/*
 * Switches between puzzle sets and leads back to the gallery. Opening a set hides the one on view,
 * then refreshes the new one before activating it. On the way back the preview is redrawn first,
 * then the puzzle panel is hidden, the gallery shown and the set hidden, each step passed on as a
 * callback of the one before.
 */
#include "game/gallery/PuzzleScreen.h"

#include "engine/objects/GameObject.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/panels/UIController.h"

namespace game {

void PuzzleScreen::Start() {
    if (backButton) {
        backButton->onClick.AddListener(*this, [this] { OnBackPressed(); });
    }
}

// The left set goes first: the gallery hides it once its fade-in ends, and a set opened before then would
// share the screen with it.
void PuzzleScreen::OpenPuzzleSet(PuzzlePreview& preview) {
    HideCurrentSet();
    currentPreview = &preview;
    // With three sets, an index of 5 or -1 becomes 0.
    currentSetIndex = SetAt(preview.puzzleIndex) ? preview.puzzleIndex : 0;
    if (PuzzleController* set = SetAt(currentSetIndex)) {
        set->Refresh(currentSetIndex);
        set->gameObject()->SetActive(true);
    }
}

void PuzzleScreen::OnBackPressed() {
    if (currentPreview) {
        currentPreview->RefreshPreview();
    }
    UIController& ui = UIController::Instance();
    ui.HidePanel(*ui.puzzlePanel, {[] { Instance().ReturnToGallery(); }});
}

void PuzzleScreen::ReturnToGallery() {
    UIController& ui = UIController::Instance();
    ui.ShowPanel(*ui.galleryPanel, {[] { Instance().HideCurrentSet(); }});
}

void PuzzleScreen::HideCurrentSet() {
    if (PuzzleController* set = SetAt(currentSetIndex)) {
        set->gameObject()->SetActive(false);
    }
}

PuzzleController* PuzzleScreen::SetAt(int index) const {
    // The test for a negative index comes first, as the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= puzzleSets.size()) {
        return nullptr;
    }
    return puzzleSets[static_cast<std::size_t>(index)].get();
}

} // namespace game
