#include "engine/platform/SocialNetwork.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/DesktopSocialNetwork.h"

namespace engine {

namespace {

std::unique_ptr<SocialNetworkClient>& Current() {
    static std::unique_ptr<SocialNetworkClient> client;
    return client;
}

// The run's client goes with the run; the next starts on the desktop client again.
const StaticReset reset(StaticReset::Stage::Clients, [] { Current().reset(); });

} // namespace

SocialNetworkClient& SocialNetwork::Client() {
    if (!Current()) {
        Current() = std::make_unique<DesktopSocialNetwork>();
    }
    return *Current();
}

void SocialNetwork::SetClient(std::unique_ptr<SocialNetworkClient> client) {
    Current() = std::move(client);
}

} // namespace engine
