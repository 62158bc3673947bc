#pragma once

namespace engine {

// The social-network service as the game sees it: one initialisation and nothing else. The game asks for no
// completion, visibility or sign-in callbacks, so the layer has none.
class SocialNetworkClient {
public:
    virtual ~SocialNetworkClient() = default;

    virtual void Initialize() = 0;
};

} // namespace engine
