#pragma once

#include "engine/math/Vector2.h"
#include "game/core/DataResult.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The values the main scene gives its components and the app gives its platform services, read from
// content/settings.json: one JSON object whose keys are the field names below. A key left out keeps the
// default, which is the default of the component that owns the value; targetAngles has none that works, so
// the file must give at least one.
struct SceneSettings {
    // SaveManager
    std::string keyPrefix;
    bool disableSaving = false;
    // PictureRotate
    float sensitivity = 10;
    float solveThreshold = 0.5f;
    std::vector<engine::Vector2> targetAngles;
    // CreatePicture
    int clusterChance = 60;
    int clusterChanceStep = 30;
    // Tutorial: its pictures' clustering, bigger clusters than the gallery's for an easy start.
    int tutorialClusterChance = 90;
    int tutorialClusterChanceStep = 3;
    // LevelProgress
    bool ratePromptEnabled = true;
    int firstRateLevel = 6;
    // UIController
    float fadeSpeed = 1.5f;
    // GameScreen
    float hudShowDelay = 2;
    float hintDelay = 10;
    // Rate: the game's page in the store, an http or https address.
    std::string storeUrl;
    // AdmobBackground: the game's ids at the advertising service, whether it shows a banner, and the seconds
    // after which a request in flight counts as lost.
    std::string adAppId;
    std::string adUnitIdInterstitial;
    std::string adUnitIdRewarded;
    std::string adUnitIdBanner;
    bool bannerEnabled = true;
    float adRequestTimeout = 30;
    // AdsManager
    bool usePendingPanel = false;
    bool useGrantedPanel = false;
    // NativeShare: what follows "I created this in the application " in a shared message.
    std::string shareMessageSuffix;
    // LumivaroLogoScript
    float frameInterval = 0.13f;
    float loadDelay = 3;
    bool askConsent = true;
    // Analytics: a JSON-lines file for the design events, a plain file name inside the data folder; none
    // writes no file.
    std::optional<std::filesystem::path> analyticsEventFile;
    // The desktop advertising network: every request fails while it is offline.
    int adLoadLatencyMs = 500;
    double adFillRate = 0.9;
    bool adOffline = false;
    // Frames per second the loop paces itself to; 0 runs as fast as the backend presents.
    int targetFrameRate = 0;
    // GameSettings: the link buttons' pages, http or https addresses, and whether the main scene caps the
    // frame rate at 60 as it wakes, over targetFrameRate and over the demo's unpaced run.
    std::string socialPageUrl = "https://example.com/lumivaro";
    std::string microblogUrl = "https://example.com/lumivaro/news";
    std::string extraLinkUrl;
    std::string privacyPolicyUrl;
    bool limitFrameRate = true;

    // The store page and the link buttons' pages that are set: the addresses the address opener may open.
    std::vector<std::string> OpenedAddresses() const;

    // Reads the file over the given settings. An unreadable file, invalid JSON (the error gives its line and
    // column), an unknown key, a value of the wrong type or outside its range (the error gives the range;
    // a number is checked as the field stores it, so one that rounds out of the range fails), an event file
    // that is not a plain file name, a store or link address that is not one, or no target angle once read is
    // an error naming the file and the key; settings is then unchanged.
    static DataResult Load(const std::filesystem::path& file, SceneSettings& settings);
};

} // namespace game
