#pragma once

#include "engine/platform/AddressOpener.h"
#include "engine/platform/ConfiguredAddresses.h"

#include <string>
#include <vector>

namespace web {

// Opens addresses from the page in a new browser tab (window.open with "noopener", so the opened page
// cannot reach back into the game's). Only the addresses it was configured with are opened; any other is
// refused with a logged error. A browser that blocks the new tab does not say so, and the game never
// learns it.
class WebAddressOpener : public engine::AddressOpener {
public:
    explicit WebAddressOpener(std::vector<std::string> configuredAddresses);

    bool Open(const std::string& address) override;

private:
    engine::ConfiguredAddresses addresses;
};

} // namespace web
