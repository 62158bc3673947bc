#include "game/ui/GameScreen.h"

#include "engine/runtime/Time.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"

namespace game {

void GameScreen::Start() {
    if (homeButton) {
        homeButton->onClick.AddListener(*this, [this] { OnHomeClicked(); });
    }
    PictureRotate& rotate = PictureRotate::Instance();
    rotate.Solved().AddListener(*this, [this](engine::Vector3 target) { OnPictureSolved(target); });
    rotate.Finished().AddListener(*this, [this] { OnPictureFinished(); });
    InputPanel& input = InputPanel::Instance();
    input.Pressed().AddListener(*this, [this] { OnPanelPressed(); });
    input.Released().AddListener(*this, [this] { OnPanelReleased(); });
}

void GameScreen::EnterGame(OutcomeKind levelOutcome) {
    hintTimerRunning = false;
    outcome = levelOutcome;
    hintTimer = 0;
    hintOffered = false;
    inGame = true;
    pressed = false;
    idleTime = hudShowDelay + 1;
    if (hudGroup) {
        hudGroup->FadeIn(UIController::Instance().fadeSpeed);
    }
}

void GameScreen::OnPanelPressed() {
    if (!inGame) {
        return;
    }
    pressed = true;
    idleTime = 0;
    hintTimerRunning = true;
}

void GameScreen::OnPanelReleased() {
    if (!inGame) {
        return;
    }
    pressed = false;
}

void GameScreen::Update() {
    if (!inGame || hintOffered) {
        return;
    }
    UpdateHud();
    if (!pressed) {
        idleTime += engine::Time::deltaTime();
    }
}

// Re-requested every frame until the alpha arrives; exactly at the delay nothing changes.
void GameScreen::UpdateHud() {
    if (!hudGroup) {
        return;
    }
    const float alpha = hudGroup->Group().alpha;
    const float speed = UIController::Instance().fadeSpeed;
    if (idleTime > hudShowDelay && alpha != 1) {
        hudGroup->FadeIn(speed);
    } else if (idleTime < hudShowDelay && alpha != 0) {
        hudGroup->FadeOut(speed);
    }
}

void GameScreen::OnPictureSolved(engine::Vector3) {
    HideHintOffer();
}

void GameScreen::OnPictureFinished() {
    HideHintOffer();
    LeaveGame({[] {
        UIController& ui = UIController::Instance();
        ui.ShowPanel(*ui.winPanel);
    }});
}

void GameScreen::OnHomeClicked() {
    HideHintOffer();
    switch (outcome) {
    case OutcomeKind::Gallery:
        LeaveGame({[] {
            UIController& ui = UIController::Instance();
            ui.ShowPanel(*ui.galleryPanel);
        }});
        break;
    case OutcomeKind::PuzzleSet:
        LeaveGame({[] {
            UIController& ui = UIController::Instance();
            ui.ShowPanel(*ui.puzzlePanel);
        }});
        break;
    case OutcomeKind::Tutorial:
        break;
    }
}

void GameScreen::LeaveGame(const std::vector<std::function<void()>>& callbacks) {
    UIController& ui = UIController::Instance();
    ui.HidePanel(*ui.gamePanel, callbacks);
    HideHud();
}

void GameScreen::HideHud() {
    inGame = false;
    if (hudGroup) {
        hudGroup->FadeOut(UIController::Instance().fadeSpeed);
    }
}

void GameScreen::HideHintOffer() {
    if (!hintOffer || hintOffer->Group().alpha == 0) {
        return;
    }
    hintOffer->FadeOut(UIController::Instance().fadeSpeed);
    UIController::SetPanelInput(hintOffer->Group(), false);
}

} // namespace game
