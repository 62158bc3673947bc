#pragma once

#include "game/core/Singleton.h"

namespace game {

// The completion screen's controller. Its outcome, where the last level was started from, decides where
// continuing leads; it changes only when a level starts and is not kept between runs.
class WinScreen : public Singleton<WinScreen> {
public:
    enum class OutcomeKind : int { Gallery = 0, PuzzleSet = 1, Tutorial = 2 };

    void SetOutcome(OutcomeKind value);
    // Gallery until the first level start sets it.
    OutcomeKind outcome() const { return lastOutcome; }

private:
    OutcomeKind lastOutcome = OutcomeKind::Gallery;
};

} // namespace game
