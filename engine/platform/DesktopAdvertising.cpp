#include "engine/platform/DesktopAdvertising.h"

#include "engine/core/NumberFormat.h"
#include "engine/platform/DelayedTaskThread.h"
#include "engine/platform/DesktopInterstitial.h"
#include "engine/platform/MainThreadDelayedTasks.h"
#include "engine/runtime/Log.h"

#include <string>

namespace engine {

namespace {

// Out-of-range settings are reported by name and replaced by the nearest valid value.
DesktopAdvertisingSettings Validated(DesktopAdvertisingSettings settings) {
    if (!(settings.fillRate >= 0 && settings.fillRate <= 1)) {
        const double replacement = settings.fillRate > 1 ? 1 : 0;
        Log::Error("DesktopAdvertising: fillRate " + FormatNumber(settings.fillRate) +
                   " is outside [0, 1]; using " + FormatNumber(replacement));
        settings.fillRate = replacement;
    }
    if (settings.loadLatency.count() < 0) {
        Log::Error("DesktopAdvertising: loadLatency " + std::to_string(settings.loadLatency.count()) +
                   " ms is negative; using 0 ms");
        settings.loadLatency = std::chrono::milliseconds(0);
    }
    return settings;
}

std::shared_ptr<DelayedTasks> MakeNetwork(AdNetworkThread thread) {
    if (thread == AdNetworkThread::Main) {
        return std::make_shared<MainThreadDelayedTasks>();
    }
    return std::make_shared<DelayedTaskThread>();
}

} // namespace

DesktopAdvertising::DesktopAdvertising(DesktopAdvertisingSettings requested)
    : settings(Validated(requested)), seeds(settings.seed), network(MakeNetwork(settings.thread)) {}

std::unique_ptr<InterstitialAd> DesktopAdvertising::CreateInterstitial(const std::string& adUnitId) {
    DesktopAdvertisingSettings adSettings = settings;
    adSettings.seed = seeds();
    return std::make_unique<DesktopInterstitial>(adUnitId, adSettings, network);
}

} // namespace engine
