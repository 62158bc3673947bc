#include "game/ui/WinScreen.h"

namespace game {

void WinScreen::SetOutcome(OutcomeKind value) {
    lastOutcome = value;
}

} // namespace game
