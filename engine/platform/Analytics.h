#pragma once

#include "engine/platform/AnalyticsClient.h"

#include <memory>

namespace engine {

// The analytics client chosen at start-up. Until one is set, events go to a DesktopAnalytics without an
// event file. Main thread only.
class Analytics {
public:
    static AnalyticsClient& Client();
    // Installs the client; none brings back the default desktop client.
    static void SetClient(std::unique_ptr<AnalyticsClient> client);
};

} // namespace engine
