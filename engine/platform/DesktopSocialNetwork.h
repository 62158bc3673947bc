#pragma once

#include "engine/platform/SocialNetworkClient.h"

namespace engine {

// The desktop stand-in for the social-network service: its initialisation is one Info line in the log,
//     Social network: initialized
class DesktopSocialNetwork : public SocialNetworkClient {
public:
    void Initialize() override;
};

} // namespace engine
