#include "engine/platform/Addresses.h"

#include "engine/platform/DesktopAddressOpener.h"

namespace engine {

namespace {
std::unique_ptr<AddressOpener>& Current() {
    static std::unique_ptr<AddressOpener> opener;
    return opener;
}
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
