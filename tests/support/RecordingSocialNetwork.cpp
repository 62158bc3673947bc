/*
 * The raw recorder pointer is taken before the client is moved into engine::SocialNetwork, which
 * owns it until the destructor resets the client.
 */
#include "tests/support/RecordingSocialNetwork.h"

#include "engine/platform/SocialNetwork.h"

#include <memory>

namespace testing_support {

SocialNetworkRecording::SocialNetworkRecording() {
    auto installed = std::make_unique<RecordingSocialNetwork>();
    recorder = installed.get();
    engine::SocialNetwork::SetClient(std::move(installed));
}

SocialNetworkRecording::~SocialNetworkRecording() {
    engine::SocialNetwork::SetClient(nullptr);
}

} // namespace testing_support
