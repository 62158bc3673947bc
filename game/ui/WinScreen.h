#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Singleton.h"
#include "game/gameplay/OutcomeKind.h"

namespace game {

// The completion screen's controller. Its one button continues the game, and where it leads depends on where
// the last level was started from: the gallery, the puzzle sets, or the next tutorial picture. The outcome
// changes only when a level starts (it follows PictureRotate's LevelPrepared) and is not kept between runs.
class WinScreen : public Singleton<WinScreen> {
public:
    using OutcomeKind = game::OutcomeKind;

    engine::Ref<engine::Button> continueButton;

    void SetOutcome(OutcomeKind value);
    // Gallery until the first level start sets it.
    OutcomeKind outcome() const { return lastOutcome; }

    // Hides the win panel at once for input, then leads on by the outcome once it has faded out, so one
    // completion leads to exactly one destination.
    void OnContinueClicked();

protected:
    void Start() override;

private:
    OutcomeKind lastOutcome = OutcomeKind::Gallery;
};

} // namespace game
