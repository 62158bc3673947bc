#include "game/settings/GameSettings.h"

#include "engine/platform/Addresses.h"
#include "engine/runtime/Time.h"

namespace game {

void GameSettings::Awake() {
    if (limitFrameRate) {
        engine::Time::SetTargetFrameRate(CappedFrameRate);
    }
}

void GameSettings::Start() {
    OpenOnClick(socialPageButton.get(), socialPageUrl);
    OpenOnClick(microblogButton.get(), microblogUrl);
    OpenOnClick(extraLinkButton.get(), extraLinkUrl);
    OpenOnClick(privacyPolicyButton.get(), privacyPolicyUrl);
}

// The field lives as long as this component, which the listener is bound to.
void GameSettings::OpenOnClick(engine::Button* button, const std::string& address) {
    if (button) {
        button->onClick.AddListener(*this, [&address] { engine::Addresses::Open(address); });
    }
}

} // namespace game
