#include "engine/platform/Addresses.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/DesktopAddressOpener.h"

namespace engine {

namespace {

std::unique_ptr<AddressOpener>& Current() {
    static std::unique_ptr<AddressOpener> opener;
    return opener;
}

// The run's opener goes with the run, and with it the addresses it may open.
const StaticReset reset(StaticReset::Stage::Clients, [] { Current().reset(); });

} // namespace

AddressOpener& Addresses::Opener() {
    if (!Current()) {
        Current() = std::make_unique<DesktopAddressOpener>(std::vector<std::string>{});
    }
    return *Current();
}

void Addresses::SetOpener(std::unique_ptr<AddressOpener> opener) {
    Current() = std::move(opener);
}

bool Addresses::Open(const std::string& address) {
    return Opener().Open(address);
}

} // namespace engine
