/*
 * Shows in the gallery whether a puzzle set is complete, and opens it on a tap. RefreshPreview
 * works the state out anew from the set's parts and their saved flags, then applies it to the
 * finished picture, the button's image and its label. A tap first has PuzzleScreen open the set,
 * then swaps the gallery for the puzzle panel.
 */
#include "game/gallery/PuzzlePreview.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/panels/UIController.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"

namespace game {

void PuzzlePreview::Start() {
    if (previewButton) {
        previewButton->onClick.AddListener(*this, [this] { OnPreviewTapped(); });
    }
    RefreshPreview();
}

void PuzzlePreview::RefreshPreview() {
    const PuzzleController* set = PuzzleScreen::Instance().SetAt(puzzleIndex);
    bool collected = set != nullptr;
    // Stops at the first part not done: with part 1 of four open, parts 0 and 1 are read and the
    // rest skipped. A missing set counts as not collected, a set without parts as collected.
    for (std::size_t part = 0; set && part < set->parts.size() && collected; ++part) {
        collected = SaveKeys::PuzzlePart.At(puzzleIndex, static_cast<int>(part)).Get() != 0;
    }
    if (collectedImage) {
        collectedImage->gameObject()->SetActive(collected);
    }
    if (!previewButton) {
        return;
    }
    if (auto* image = previewButton->gameObject()->GetComponent<engine::Image>()) {
        image->sprite = collected ? collectedSprite : playSprite;
    }
    if (engine::Transform* label = previewButton->transform()->Find("Text")) {
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) {
            text->text =
                LocalizationBase::GetText(collected ? LocalizationKeys::Collected : LocalizationKeys::Play)
                    .value_or("");
        }
    }
}

void PuzzlePreview::OnPreviewTapped() {
    PuzzleScreen::Instance().OpenPuzzleSet(*this);
    UIController& ui = UIController::Instance();
    ui.HidePanel(*ui.galleryPanel,
                 {[] { UIController::Instance().ShowPanel(*UIController::Instance().puzzlePanel); }});
}

} // namespace game
