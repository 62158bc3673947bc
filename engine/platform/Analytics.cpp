#include "engine/platform/Analytics.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/DesktopAnalytics.h"

namespace engine {

namespace {

std::unique_ptr<AnalyticsClient>& Current() {
    static std::unique_ptr<AnalyticsClient> client;
    return client;
}

// The run's client goes with the run; the next starts on the desktop client again.
const StaticReset reset(StaticReset::Stage::Clients, [] { Current().reset(); });

} // namespace

AnalyticsClient& Analytics::Client() {
    if (!Current()) {
        Current() = std::make_unique<DesktopAnalytics>();
    }
    return *Current();
}

void Analytics::SetClient(std::unique_ptr<AnalyticsClient> client) {
    Current() = std::move(client);
}

} // namespace engine
