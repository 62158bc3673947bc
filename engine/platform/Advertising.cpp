#include "engine/platform/Advertising.h"

#include "engine/platform/DesktopAdvertising.h"

namespace engine {

namespace {
std::unique_ptr<AdvertisingClient>& Current() {
    static std::unique_ptr<AdvertisingClient> client;
    return client;
}
} // namespace

AdvertisingClient& Advertising::Client() {
    if (!Current()) {
        Current() = std::make_unique<DesktopAdvertising>();
    }
    return *Current();
}

void Advertising::SetClient(std::unique_ptr<AdvertisingClient> client) {
    Current() = std::move(client);
}

} // namespace engine
