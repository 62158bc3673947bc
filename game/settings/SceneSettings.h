#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/runtime/Time.h"
#include "game/core/DataResult.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The values the scenes give their components and the start-up gives its platform services, read from
// content/settings.json: one JSON object whose keys are the member names below. Each key's entry in
// SceneSettingsTable (game/settings/SceneSettingsTable.h) says what it may hold and where it goes.
//   A value for a component is none until the file gives it; the component then keeps the default it is made
//   with, its own, which is written nowhere else.
//   A value for the start-up holds the engine's default until the file gives another.
//   targetAngles has no default that works, so the file must give at least one.
struct SceneSettings {
    // Given to the scenes' components.
    std::optional<std::string> keyPrefix;
    std::optional<bool> disableSaving;
    std::optional<float> sensitivity;
    std::optional<float> solveThreshold;
    std::vector<engine::Vector2> targetAngles;
    std::optional<int> clusterChance;
    std::optional<int> clusterChanceStep;
    std::optional<int> tutorialClusterChance;
    std::optional<int> tutorialClusterChanceStep;
    std::optional<bool> ratePromptEnabled;
    std::optional<int> firstRateLevel;
    std::optional<float> fadeSpeed;
    std::optional<float> hudShowDelay;
    std::optional<std::string> shareMessageSuffix;
    std::optional<float> hintDelay;
    std::optional<std::string> storeUrl;
    std::optional<std::string> adAppId;
    std::optional<std::string> adUnitIdInterstitial;
    std::optional<std::string> adUnitIdRewarded;
    std::optional<std::string> adUnitIdBanner;
    std::optional<bool> bannerEnabled;
    std::optional<float> adRequestTimeout;
    std::optional<bool> usePendingPanel;
    std::optional<bool> useGrantedPanel;
    std::optional<float> frameInterval;
    std::optional<float> loadDelay;
    std::optional<bool> askConsent;
    std::optional<std::string> socialPageUrl;
    std::optional<std::string> microblogUrl;
    std::optional<std::string> extraLinkUrl;
    std::optional<std::string> privacyPolicyUrl;
    std::optional<bool> limitFrameRate;
    // Read by the start-up. The analytics' JSON-lines file for the design events, inside the data folder
    // (none writes no file); the desktop advertising network's latency, fill rate and offline switch; the
    // frames per second the loop paces itself to.
    std::optional<std::filesystem::path> analyticsEventFile;
    int adLoadLatencyMs = static_cast<int>(engine::DesktopAdvertisingSettings::defaultLoadLatency.count());
    double adFillRate = engine::DesktopAdvertisingSettings::defaultFillRate;
    bool adOffline = engine::DesktopAdvertisingSettings::defaultOffline;
    int targetFrameRate = engine::Time::defaultTargetFrameRate;

    // The store page and the link buttons' pages that are set, as the components will have them: the
    // addresses the address opener may open.
    std::vector<std::string> OpenedAddresses() const;

    // Reads the file over the given settings. An unreadable file, invalid JSON (the error gives its line and
    // column), an unknown key, a value of the wrong type or outside its range (the error gives the range;
    // a number is checked as the field stores it, so one that rounds out of the range fails), an event file
    // that is not a plain file name, a store or link address that is not one, or no target angle once read is
    // an error naming the file and the key; settings is then unchanged.
    static DataResult Load(const std::filesystem::path& file, SceneSettings& settings);
};

} // namespace game
