/*
 * Keeps the outcome announced by LevelPrepared and, on a continue click, turns it into the step
 * that HidePanel receives as its callback.
 */
#include "game/ui/WinScreen.h"

#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/ui/Tutorial.h"

namespace game {

void WinScreen::Start() {
    if (continueButton) {
        continueButton->onClick.AddListener(*this, [this] { OnContinueClicked(); });
    }
    PictureRotate::Instance().LevelPrepared().AddListener(*this,
                                                          [this](OutcomeKind value) { SetOutcome(value); });
}

void WinScreen::SetOutcome(OutcomeKind value) {
    lastOutcome = value;
}

void WinScreen::OnContinueClicked() {
    UIController& ui = UIController::Instance();
    // The destination is fixed at the click: a level prepared during the fade changes lastOutcome
    // but not the step already chosen.
    std::function<void()> next;
    switch (lastOutcome) {
    case OutcomeKind::Gallery:
        next = [] { UIController::Instance().ShowPanel(*UIController::Instance().galleryPanel); };
        break;
    case OutcomeKind::PuzzleSet:
        next = [] { UIController::Instance().ShowPanel(*UIController::Instance().puzzlePanel); };
        break;
    case OutcomeKind::Tutorial:
        // PlayNext itself decides between another picture and the gallery.
        next = [] { Tutorial::Instance().PlayNext(); };
        break;
    }
    ui.HidePanel(*ui.winPanel, {next});
}

} // namespace game
