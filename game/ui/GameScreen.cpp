#include "game/ui/GameScreen.h"

#include "engine/runtime/FrameDemand.h"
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
    if (title) {
        title->ShowFor(PictureRotate::Instance().CurrentLevel());
    }
    if (hudGroup) {
        hudGroup->FadeIn(UIController::Instance().fadeSpeed);
    }
    if (buildRefused) {
        ReturnFromRefusedLevel();
    }
}

// The builder has logged why, and the level has ended; the player needs only to know that this picture
// will not open.
void GameScreen::ReturnFromRefusedLevel() {
    buildRefused = false;
    // The game panel has only begun to fade in: the previous screen comes back now, not after its fade-out.
    LeaveGame({});
    ShowPanelFor(outcome);
    // Told over the screen it came back to, which would take a notice shown before the change away.
    if (notice) {
        notice->Show(LocalizationBase::GetText(LocalizationKeys::NoticePictureRefused).value_or(""));
    }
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
        // Timers count the whole time since the last frame, which a still screen may have slept through.
        idleTime += engine::Time::sinceLastFrame();
        if (idleTime <= hudShowDelay) {
            engine::FrameDemand::AfterGameSeconds(hudShowDelay - idleTime);
        }
    }
}

// Past the delay the offer is attempted every frame until an ad is ready, and the HUD is left as it is.
// Where there is no hint to offer (the tutorial) there is none to wait for.
bool GameScreen::UpdateHintTimer() {
    if (!hintTimerRunning || !HintsOffered()) {
        return false;
    }
    hintTimer += engine::Time::sinceLastFrame();
    if (hintTimer > hintDelay) {
        OfferHint();
        return true;
    }
    engine::FrameDemand::AfterGameSeconds(hintDelay - hintTimer);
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
    PictureRotate::Instance().EndLevel();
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
    if (!HintsOffered() || !AdsManager::IsRewardedReady()) {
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

// Tutorial pictures teach the turn itself, so they offer no paid hint.
bool GameScreen::HintsOffered() const {
    const Level* level = PictureRotate::Instance().CurrentLevel();
    return hintOffer && level && level->outcome != OutcomeKind::Tutorial;
}

// A reward that comes once the level it was asked in has ended turns nothing.
void GameScreen::OnHintClicked() {
    const Level* level = PictureRotate::Instance().CurrentLevel();
    AdsManager::ShowRewarded([self = engine::Ref<GameScreen>(this), levelId = level ? level->id : 0] {
        const Level* now = PictureRotate::Instance().CurrentLevel();
        if (self && now && now->id == levelId) {
            self->OnHintRewarded();
        }
    });
}

void GameScreen::OnHintRewarded() {
    PictureRotate::Instance().StartHint(*this);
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
