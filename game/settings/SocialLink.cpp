#include "game/settings/SocialLink.h"

#include "engine/platform/Addresses.h"

namespace game {

void SocialLink::Start() {
    OpenOnClick(firstLinkButton.get(), firstLinkUrl);
    OpenOnClick(secondLinkButton.get(), secondLinkUrl);
}

// The field lives as long as this component, which the listener is bound to.
void SocialLink::OpenOnClick(engine::Button* button, const std::string& address) {
    if (button) {
        button->onClick.AddListener(*this, [&address] { engine::Addresses::Open(address); });
    }
}

} // namespace game
