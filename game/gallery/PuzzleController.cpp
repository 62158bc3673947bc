/*
 * Draws one puzzle set from the saved part flags and starts the level of a tapped part. Refresh
 * has to run first, because it stores the set index that the save keys are built from. A solve
 * comes back through the level's onCompleted, which saves the part's flag and then calls Refresh
 * to redraw the set.
 */
#include "game/gallery/PuzzleController.h"

#include "engine/ui/Image.h"
#include "game/core/SaveKeys.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/ui/GameScreen.h"

namespace game {

void PuzzleController::Start() {
    for (std::size_t position = 0; position < parts.size(); ++position) {
        if (parts[position].button) {
            // The position is captured by value, so each button keeps its own part after the loop
            // has moved on.
            parts[position].button->onClick.AddListener(
                *this, [this, position] { StartPart(static_cast<int>(position)); });
        }
    }
}

void PuzzleController::Refresh(int setIndex) {
    puzzleIndex = setIndex;
    bool allDone = true;
    for (std::size_t position = 0; position < parts.size(); ++position) {
        const bool done = SaveKeys::PuzzlePart.At(puzzleIndex, static_cast<int>(position)).Get() != 0;
        // Gathered before the button check, so a part without a button still counts towards the
        // marker.
        allDone = allDone && done;
        engine::Button* button = parts[position].button.get();
        if (!button) {
            continue;
        }
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) {
            image->color = {1, 1, 1, done ? 1.0f : 0.0f};
        }
        button->SetEnabled(!done);
        if (engine::Transform* plus = button->transform()->Find("TextPlus")) {
            plus->gameObject()->SetActive(!done);
        }
    }
    if (incompleteMarker) {
        // A set without parts leaves allDone true and is ruled out separately as well, so its
        // marker stays off.
        incompleteMarker->SetActive(!parts.empty() && !allDone);
    }
}

// The previous level's picture goes first: a tap while the screen fades in comes before its teardown.
void PuzzleController::StartPart(int position) {
    const Part& part = parts[static_cast<std::size_t>(position)];
    LevelStart level(DataBaseGetter::Instance().puzzleDatabase, part.indexElement, OutcomeKind::PuzzleSet);
    // The set may be gone by the time the level is solved, hence the check of self. The flag is
    // saved before the redraw, which reads it back from the store.
    level.onCompleted = [self = engine::Ref<PuzzleController>(this), position] {
        if (self) {
            self->MarkPartDone(position);
            self->Refresh(self->puzzleIndex);
        }
    };
    PictureRotate::Instance().StartLevel(*this, std::move(level));
    UIController& ui = UIController::Instance();
    ui.HidePanel(*ui.puzzlePanel,
                 {[] { UIController::Instance().ShowPanel(*UIController::Instance().gamePanel); },
                  [] { GameScreen::Instance().EnterGame(OutcomeKind::PuzzleSet); }});
}

// Writes under the set index of the latest Refresh.
void PuzzleController::MarkPartDone(int position) {
    SaveKeys::PuzzlePart.At(puzzleIndex, position).Set(1);
}

} // namespace game
