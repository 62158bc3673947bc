/*
 * Logs one line per call and keeps no state.
 */
#include "engine/platform/DesktopSocialNetwork.h"

#include "engine/runtime/Log.h"

namespace engine {

void DesktopSocialNetwork::Initialize() {
    Log::Info("Social network: initialized");
}

} // namespace engine
