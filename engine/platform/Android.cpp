#include "engine/platform/Android.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/DesktopAndroidBridge.h"

namespace engine {

namespace {

std::unique_ptr<AndroidBridge>& Installed() {
    static std::unique_ptr<AndroidBridge> bridge;
    return bridge;
}

// The run's bridge goes with the run, and with it every object it handed out.
const StaticReset reset(StaticReset::Stage::Clients, [] { Installed().reset(); });

} // namespace

AndroidBridge& Android::Bridge() {
    std::unique_ptr<AndroidBridge>& bridge = Installed();
    if (!bridge) {
        bridge = std::make_unique<DesktopAndroidBridge>();
    }
    return *bridge;
}

void Android::SetBridge(std::unique_ptr<AndroidBridge> bridge) {
    Installed() = std::move(bridge);
}

} // namespace engine
