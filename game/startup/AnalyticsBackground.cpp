/*
 * Start initialises the analytics client first and the social-network client second, within one
 * call.
 */
#include "game/startup/AnalyticsBackground.h"

#include "engine/platform/Analytics.h"
#include "engine/platform/SocialNetwork.h"

namespace game {

void AnalyticsBackground::Start() {
    engine::Analytics::Client().Initialize();
    engine::SocialNetwork::Client().Initialize();
}

} // namespace game
