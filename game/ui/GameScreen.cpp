#include "game/ui/GameScreen.h"

#include "engine/runtime/Time.h"
#include "game/ads/AdsManager.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/settings/LocalizationKeys.h"

namespace game {

void GameScreen::Start() {
    if (homeButton) {
        homeButton->onClick.AddListener(*this, [this] { OnHomeClicked(); });
    }
    if (hintButton) {
        hintButton->onClick.AddListener(*this, [this] { OnHintClicked(); });
    }
    PictureRotate& rotate = PictureRotate::Instance();
    rotate.Solved().AddListener(*this, [this](engine::Vector3 target) { OnPictureSolved(target); });
    rotate.Finished().AddListener(*this, [this] { OnPictureFinished(); });
    InputPanel& input = InputPanel::Instance();
    input.Pressed().AddListener(*this, [this] { OnPanelPressed(); });
    input.Released().AddListener(*this, [this] { OnPanelReleased(); });
    CreatePicture::Instance().BuildRefused().AddListener(*this, [this] { buildRefused = true; });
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
    if (buildRefused) {
        ReturnFromRefusedLevel();
    }
}

// The builder has logged why; the player needs only to know that this picture will not open.
void GameScreen::ReturnFromRefusedLevel() {
    buildRefused = false;
    if (notice) {
        notice->Show(LocalizationBase::GetText(LocalizationKeys::NoticePictureRefused).value_or(""));
    }
    // The game panel has only begun to fade in: the previous screen comes back now, not after its fade-out.
    LeaveGame({});
    ShowPanelFor(outcome);
}

void GameScreen::ShowPanelFor(OutcomeKind from) const {
    UIController& ui = UIController::Instance();
    ui.ShowPanel(from == OutcomeKind::PuzzleSet ? *ui.puzzlePanel : *ui.galleryPanel);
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
    if (!inGame || hintOffered || UpdateHintTimer()) {
        return;
    }
    UpdateHud();
    if (!pressed) {
        idleTime += engine::Time::deltaTime();
    }
}

// Past the delay the offer is attempted every frame until an ad is ready, and the HUD is left as it is.
// Where the scene hides the offer (the tutorial) there is no hint to wait for.
bool GameScreen::UpdateHintTimer() {
    if (!hintTimerRunning || !OfferInScene()) {
        return false;
    }
    hintTimer += engine::Time::deltaTime();
    if (hintTimer > hintDelay) {
        OfferHint();
        return true;
    }
    return false;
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
    if (outcome == OutcomeKind::Tutorial) {
        return;
    }
    const OutcomeKind from = outcome;
    LeaveGame({[from] { Instance().ShowPanelFor(from); }});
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

void GameScreen::OfferHint() {
    if (!OfferInScene() || !AdsManager::IsRewardedReady()) {
        return;
    }
    hintOffered = true;
    const float speed = UIController::Instance().fadeSpeed;
    if (hudGroup && hudGroup->Group().alpha != 0) {
        hudGroup->FadeOut(speed);
    }
    hintOffer->FadeIn(speed);
    UIController::SetPanelInput(hintOffer->Group(), true);
}

bool GameScreen::OfferInScene() const {
    return hintOffer && hintOffer->gameObject()->activeInHierarchy();
}

void GameScreen::OnHintClicked() {
    AdsManager::ShowRewarded([self = engine::Ref<GameScreen>(this)] {
        if (self) {
            self->OnHintRewarded();
        }
    });
}

void GameScreen::OnHintRewarded() {
    StartRoutine(PictureRotate::Instance().HintRoutine());
    hintTimer = 0;
    hintOffered = false;
    HideHintOffer();
}

void GameScreen::HideHintOffer() {
    if (!hintOffer || hintOffer->Group().alpha == 0) {
        return;
    }
    hintOffer->FadeOut(UIController::Instance().fadeSpeed);
    UIController::SetPanelInput(hintOffer->Group(), false);
}

} // namespace game
