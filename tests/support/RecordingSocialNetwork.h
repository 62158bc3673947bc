#pragma once

#include "engine/platform/SocialNetworkClient.h"

namespace testing_support {

// A social-network client that counts its initialisations, for tests.
class RecordingSocialNetwork : public engine::SocialNetworkClient {
public:
    void Initialize() override { ++initializeCount; }

    int initializeCount = 0;
};

// Installs a fresh RecordingSocialNetwork for its lifetime, then brings back the default client.
class SocialNetworkRecording {
public:
    SocialNetworkRecording();
    ~SocialNetworkRecording();
    SocialNetworkRecording(const SocialNetworkRecording&) = delete;
    SocialNetworkRecording& operator=(const SocialNetworkRecording&) = delete;

    RecordingSocialNetwork& client() { return *recorder; }

private:
    RecordingSocialNetwork* recorder;
};

} // namespace testing_support
