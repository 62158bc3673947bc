#pragma once

#include "engine/platform/AdvertisingClient.h"

#include <memory>

namespace engine {

// The advertising client chosen at start-up. Until one is set, ads come from a DesktopAdvertising with its
// default settings. Main thread only.
class Advertising {
public:
    static AdvertisingClient& Client();
    // Installs the client; none brings back the default desktop client.
    static void SetClient(std::unique_ptr<AdvertisingClient> client);
};

} // namespace engine
