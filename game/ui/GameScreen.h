#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Singleton.h"
#include "game/gameplay/OutcomeKind.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/panels/Notice.h"
#include "game/ui/LevelTitle.h"

#include <functional>
#include <vector>

namespace game {

// The interface around a level being played: the HUD of in-game buttons, which fades out while the player
// touches the drag surface and back in after hudShowDelay seconds without a touch; the home button, which
// goes back to where the level was started from; the hint offer; and the hand-over to the win screen when
// the picture is finished. The drag surface reports presses and releases here; they count only in a level.
//
// The hint: the first press of a level starts the hint timer, which later presses do not reset. Once it
// passes hintDelay the hint is offered, in the first frame in which a rewarded ad is ready, and the HUD
// fades out with it; until the offer is taken the frame update does nothing more. Taking it plays the
// rewarded ad, and the reward turns the cloud close to the front view (PictureRotate::HintRoutine), hides
// the offer and starts the timer again from 0, so the next offer needs another hintDelay. Tutorial pictures
// offer no hint, and the HUD goes on there as in a level without one.
//
// Every fade runs at UIController's fadeSpeed. The HUD's fades change only its alpha, so its buttons keep
// working while it is faded out.
class GameScreen : public Singleton<GameScreen> {
public:
    engine::Ref<engine::Button> homeButton;
    engine::Ref<CanvasGroupAnimation> hudGroup;
    float hudShowDelay = 2;
    engine::Ref<engine::Button> hintButton;
    engine::Ref<CanvasGroupAnimation> hintOffer;
    // Seconds on the hint timer before the hint is offered.
    float hintDelay = 10;
    // A level is being played; the frame update and the press handlers act only while true.
    bool inGame = false;
    // A pointer is held on the drag surface.
    bool pressed = false;
    // Seconds since the last press, not counting while a pointer is held.
    float idleTime = 0;
    // The first press of a level starts the hint timer.
    bool hintTimerRunning = false;
    float hintTimer = 0;
    bool hintOffered = false;
    // Where the level was started from; decides where the home button leads.
    OutcomeKind outcome = OutcomeKind::Gallery;
    // Tells the player when a level cannot be opened after all.
    engine::Ref<Notice> notice;
    // Shows the title of the level's picture.
    engine::Ref<LevelTitle> title;

    // Called by every level start right after the game panel was asked to show. The HUD counts as idle
    // from the start, so it shows at once, with the title of the level's picture; a press left over from
    // the previous level is dropped. When the builder refused the level's picture, the player is told so
    // and goes back where the level came from.
    void EnterGame(OutcomeKind levelOutcome);
    void OnPanelPressed();
    void OnPanelReleased();

    void OnPictureSolved(engine::Vector3 target);
    void OnPictureFinished();
    void OnHomeClicked();
    // Hides the game panel with the callbacks (run once it has faded out) and the HUD.
    void LeaveGame(const std::vector<std::function<void()>>& callbacks);
    void HideHud();
    // Fades the hint offer out and stops its input, unless it is already fully transparent.
    void HideHintOffer();
    // Shows the offer, if a rewarded ad is ready and the level is not a tutorial picture.
    void OfferHint();
    void OnHintClicked();
    void OnHintRewarded();

protected:
    // Binds, in this order: the home button, the hint button, the solve and the finish of the picture, the
    // drag surface's presses and releases, and the builder's refusals.
    void Start() override;
    void Update() override;

private:
    // True when the update ends here because the timer has passed hintDelay.
    bool UpdateHintTimer();
    bool HintsOffered() const;
    void UpdateHud();
    void ReturnFromRefusedLevel();
    void ShowPanelFor(OutcomeKind from) const;

    bool buildRefused = false;
};

} // namespace game
