#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"

namespace game {

// The privacy-consent panel of the first start. The policy button opens GameSettings' privacy-policy page.
// Accepting stores the consent, fades the panel out and then starts the tutorial; later starts never show
// the panel (UIController::ShowFirstScreen). It sits on the panel's object beside its CanvasGroupAnimation.
class StartPrivacyPolicy : public engine::Behaviour {
public:
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> policyButton;

    // Accepting again during the fade stores the consent again and replaces the fade's listeners, so the
    // tutorial still starts once. The panel keeps its input during the fade.
    void Accept();

protected:
    void Start() override;
};

} // namespace game
