#pragma once

#include "engine/platform/SocialNetworkClient.h"

#include <memory>

namespace engine {

// The social-network client chosen at start-up. Until one is set, a DesktopSocialNetwork serves. Main thread
// only.
class SocialNetwork {
public:
    static SocialNetworkClient& Client();
    // Installs the client; none brings back the default desktop client.
    static void SetClient(std::unique_ptr<SocialNetworkClient> client);
};

} // namespace engine
