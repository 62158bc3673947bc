#pragma once

#include "engine/platform/AddressOpener.h"

#include <memory>
#include <string>

namespace engine {

// The address opener chosen at start-up. Until one is set, a DesktopAddressOpener configured with no
// address refuses every address. Main thread only.
class Addresses {
public:
    static AddressOpener& Opener();
    // Installs the opener; none brings back the default.
    static void SetOpener(std::unique_ptr<AddressOpener> opener);
    // Opener().Open(address).
    static bool Open(const std::string& address);
};

} // namespace engine
