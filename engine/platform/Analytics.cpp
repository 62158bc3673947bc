#include "engine/platform/Analytics.h"

#include "engine/platform/DesktopAnalytics.h"

namespace engine {

namespace {
std::unique_ptr<AnalyticsClient>& Current() {
    static std::unique_ptr<AnalyticsClient> client;
    return client;
}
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
