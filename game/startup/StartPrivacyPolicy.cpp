/*
 * Start wires whichever of the two buttons is set. Accept stores the consent, then leaves the rest
 * to the panel's fade: its finish event hides the panel and starts the tutorial.
 */
#include "game/startup/StartPrivacyPolicy.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/Addresses.h"
#include "engine/runtime/Log.h"
#include "game/core/SaveKeys.h"
#include "game/panels/UIController.h"
#include "game/settings/GameSettings.h"
#include "game/ui/Tutorial.h"

namespace game {

void StartPrivacyPolicy::Start() {
    if (policyButton) {
        policyButton->onClick.AddListener(
            *this, [] { engine::Addresses::Open(GameSettings::Instance().privacyPolicyUrl); });
    }
    if (acceptButton) {
        acceptButton->onClick.AddListener(*this, [this] { Accept(); });
    }
}

void StartPrivacyPolicy::Accept() {
    SaveKeys::StartPrivacyPolicy.Set(1);
    auto* panel = gameObject()->GetComponent<CanvasGroupAnimation>();
    if (!panel) {
        engine::Log::Error("StartPrivacyPolicy on \"" + gameObject()->name +
                           "\": the panel has no CanvasGroupAnimation; the tutorial starts at once");
        Tutorial::Instance().PlayNext();
        return;
    }
    // Clears the pair added by an earlier Accept, which would otherwise call PlayNext twice when
    // the fade ends. It drops every other listener on this event too, so lasting ones cannot be
    // kept here.
    panel->FadeFinished().RemoveAllListeners();
    panel->FadeFinished().AddListener(*this, [this] { gameObject()->SetActive(false); });
    panel->FadeFinished().AddListener(*this, [] { Tutorial::Instance().PlayNext(); });
    panel->FadeOut(UIController::Instance().fadeSpeed);
}

} // namespace game
