#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"

#include <string>

namespace game {

// A pair of link buttons placed anywhere in the interface. Each opens its address, read when it is pressed,
// through engine::Addresses, which opens only the addresses it was configured with.
class SocialLink : public engine::Behaviour {
public:
    std::string firstLinkUrl;
    engine::Ref<engine::Button> firstLinkButton;
    std::string secondLinkUrl;
    engine::Ref<engine::Button> secondLinkButton;

protected:
    void Start() override;

private:
    void OpenOnClick(engine::Button* button, const std::string& address);
};

} // namespace game
