#pragma once

#include "engine/platform/AndroidBridge.h"

#include <memory>

namespace engine {

// The bridge chosen at start-up. Until one is set, a DesktopAndroidBridge serves. Main thread only.
class Android {
public:
    static AndroidBridge& Bridge();
    // Installs the bridge; none brings back the desktop one.
    static void SetBridge(std::unique_ptr<AndroidBridge> bridge);
};

} // namespace engine
