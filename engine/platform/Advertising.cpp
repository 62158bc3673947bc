#include "engine/platform/Advertising.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/DesktopAdvertising.h"

namespace engine {

namespace {

std::unique_ptr<AdvertisingClient>& Current() {
    static std::unique_ptr<AdvertisingClient> client;
    return client;
}

// Destroying the run's client joins its network thread, so nothing of the run is posted to the main thread
// afterwards; the next run starts on the desktop client again.
const StaticReset reset(StaticReset::Stage::Clients, [] { Current().reset(); });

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
