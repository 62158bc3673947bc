#pragma once

#include "game/settings/SceneSettings.h"

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace game {

// Named only: a table entry names the component its setting goes to and reaches the field through an
// accessor, which is compiled where the scene has the component. The settings include none of the
// components, whose folders include the settings.
class AdmobBackground;
class AdsManager;
class CreatePicture;
class GameScreen;
class GameSettings;
class LevelProgress;
class LumivaroLogoScript;
class NativeShare;
class PictureRotate;
class Rate;
class SaveManager;
class Tutorial;
class UIController;

// What a setting may hold. A number is checked as the field stores it, so one that rounds out of the range is
// refused; low itself is left out when lowOpen.
template <class Number> struct Range {
    Number low;
    Number high;
    bool lowOpen = false;
};
// true or false.
struct Flag {};
// Any string.
struct Text {};
// An http:// or https:// address, whole and without blanks: it goes to the system's opener as one argument.
struct WebAddress {};
// A plain file name inside the data folder, without a folder, "." or "..".
struct PlainFileName {};
// A list of [pitch, yaw] in degrees, each in read-back form.
struct TargetAngleList {};

// Where a setting goes: a field of a component the scene makes, reached by Access on the component...
template <class Component, class Access> struct ComponentField { Access field; };
template <class Component, class Access> constexpr ComponentField<Component, Access> Into(Access field) {
    return {field};
}
// ...or the start-up (app/Game.cpp and web/WebGame.cpp), which reads the member itself.
struct StartUp {};

// One setting: its key in content/settings.json, the SceneSettings member that holds it, what it may hold
// and where it goes.
template <class Member, class Values, class Target> struct SceneSetting {
    std::string_view key;
    Member member;
    Values values;
    Target target;
};
template <class Member, class Values, class Target>
constexpr SceneSetting<Member, Values, Target> Setting(std::string_view key, Member member, Values values,
                                                       Target target) {
    return {key, member, values, target};
}

// Every setting, once. A setting given to a component is none in SceneSettings until the file gives it; the
// component then keeps the default it is made with, its own. The bounds are wide enough for any tuning a
// designer may try and narrow enough that none stalls, floods or overflows the component that reads it.
constexpr auto SceneSettingsTable() {
    return std::make_tuple(
        Setting("keyPrefix", &SceneSettings::keyPrefix, Text{},
                Into<SaveManager>([](auto& save) -> auto& { return save.keyPrefix; })),
        Setting("disableSaving", &SceneSettings::disableSaving, Flag{},
                Into<SaveManager>([](auto& save) -> auto& { return save.disableSaving; })),
        // Degrees of turn per screen side: below 1 a drag barely turns the picture, and above 3600 a single
        // pixel of drag is a jump.
        Setting("sensitivity", &SceneSettings::sensitivity, Range<float>{1, 3600},
                Into<PictureRotate>([](auto& rotate) -> auto& { return rotate.sensitivity; })),
        // At 0 no angle solves. The hint turns the cloud to 3 degrees of pitch and 3 of yaw off the front
        // view and must leave the last turn to the player: from anywhere outside a window of up to 3.5
        // degrees its turn stays outside it (the hint's tests sweep the starts).
        Setting("solveThreshold", &SceneSettings::solveThreshold, Range<float>{0, 3.5f, true},
                Into<PictureRotate>([](auto& rotate) -> auto& { return rotate.solveThreshold; })),
        // The component has none, with which no picture can be solved: the file must give one.
        Setting("targetAngles", &SceneSettings::targetAngles, TargetAngleList{},
                Into<PictureRotate>([](auto& rotate) -> auto& { return rotate.targetAngles; })),
        // Percent: 100 already always joins. With a step below 1 a high chance never dies out and a large
        // picture's clustering never ends.
        Setting("clusterChance", &SceneSettings::clusterChance, Range<int>{0, 100},
                Into<CreatePicture>([](auto& builder) -> auto& { return builder.clusterChance; })),
        Setting("clusterChanceStep", &SceneSettings::clusterChanceStep, Range<int>{1, 100},
                Into<CreatePicture>([](auto& builder) -> auto& { return builder.clusterChanceStep; })),
        // The tutorial's own clustering: bigger clusters than the gallery's, for an easy start.
        Setting("tutorialClusterChance", &SceneSettings::tutorialClusterChance, Range<int>{0, 100},
                Into<Tutorial>([](auto& tutorial) -> auto& { return tutorial.clusterChance; })),
        Setting("tutorialClusterChanceStep", &SceneSettings::tutorialClusterChanceStep, Range<int>{1, 100},
                Into<Tutorial>([](auto& tutorial) -> auto& { return tutorial.clusterChanceStep; })),
        Setting("ratePromptEnabled", &SceneSettings::ratePromptEnabled, Flag{},
                Into<LevelProgress>([](auto& progress) -> auto& { return progress.ratePromptEnabled; })),
        Setting("firstRateLevel", &SceneSettings::firstRateLevel, Range<int>{1, 1000000},
                Into<LevelProgress>([](auto& progress) -> auto& { return progress.firstRateLevel; })),
        // Alpha per second; below this a fade lasts longer than anyone waits.
        Setting("fadeSpeed", &SceneSettings::fadeSpeed, Range<float>{0.05f, 1000},
                Into<UIController>([](auto& ui) -> auto& { return ui.fadeSpeed; })),
        // Seconds without a touch before the in-game buttons come back.
        Setting("hudShowDelay", &SceneSettings::hudShowDelay, Range<float>{0, 60},
                Into<GameScreen>([](auto& screen) -> auto& { return screen.hudShowDelay; })),
        Setting("shareMessageSuffix", &SceneSettings::shareMessageSuffix, Text{},
                Into<NativeShare>([](auto& share) -> auto& { return share.messageSuffix; })),
        // Seconds on the hint timer; at 0 the hint is offered with the first touch.
        Setting("hintDelay", &SceneSettings::hintDelay, Range<float>{0, 600},
                Into<GameScreen>([](auto& screen) -> auto& { return screen.hintDelay; })),
        Setting("storeUrl", &SceneSettings::storeUrl, WebAddress{},
                Into<Rate>([](auto& rate) -> auto& { return rate.storeUrl; })),
        Setting("adAppId", &SceneSettings::adAppId, Text{},
                Into<AdmobBackground>([](auto& ads) -> auto& { return ads.appId; })),
        Setting("adUnitIdInterstitial", &SceneSettings::adUnitIdInterstitial, Text{},
                Into<AdmobBackground>([](auto& ads) -> auto& { return ads.adUnitIdInterstitial; })),
        Setting("adUnitIdRewarded", &SceneSettings::adUnitIdRewarded, Text{},
                Into<AdmobBackground>([](auto& ads) -> auto& { return ads.adUnitIdRewarded; })),
        Setting("adUnitIdBanner", &SceneSettings::adUnitIdBanner, Text{},
                Into<AdmobBackground>([](auto& ads) -> auto& { return ads.adUnitIdBanner; })),
        Setting("bannerEnabled", &SceneSettings::bannerEnabled, Flag{},
                Into<AdmobBackground>([](auto& ads) -> auto& { return ads.bannerEnabled; })),
        // Seconds; below 1 a request on a slow network counts as lost before it could load.
        Setting("adRequestTimeout", &SceneSettings::adRequestTimeout, Range<float>{1, 3600},
                Into<AdmobBackground>([](auto& ads) -> auto& { return ads.requestTimeout; })),
        Setting("usePendingPanel", &SceneSettings::usePendingPanel, Flag{},
                Into<AdsManager>([](auto& offers) -> auto& { return offers.usePendingPanel; })),
        Setting("useGrantedPanel", &SceneSettings::useGrantedPanel, Flag{},
                Into<AdsManager>([](auto& offers) -> auto& { return offers.useGrantedPanel; })),
        // Seconds per logo frame: below a hundredth they flicker past unseen; past 10 the logo stands still.
        Setting("frameInterval", &SceneSettings::frameInterval, Range<float>{0.01f, 10},
                Into<LumivaroLogoScript>([](auto& logo) -> auto& { return logo.frameInterval; })),
        // Seconds the splash shows at least; a minute is already longer than anyone waits for a logo.
        Setting("loadDelay", &SceneSettings::loadDelay, Range<float>{0, 60},
                Into<LumivaroLogoScript>([](auto& logo) -> auto& { return logo.loadDelay; })),
        Setting("askConsent", &SceneSettings::askConsent, Flag{},
                Into<LumivaroLogoScript>([](auto& logo) -> auto& { return logo.askConsent; })),
        // A plain name keeps the file inside the data folder; a path would let a setting make the game append
        // to any file the user may write.
        Setting("analyticsEventFile", &SceneSettings::analyticsEventFile, PlainFileName{}, StartUp{}),
        Setting("adLoadLatencyMs", &SceneSettings::adLoadLatencyMs, Range<int>{0, 60000}, StartUp{}),
        Setting("adFillRate", &SceneSettings::adFillRate, Range<double>{0, 1}, StartUp{}),
        Setting("adOffline", &SceneSettings::adOffline, Flag{}, StartUp{}),
        Setting("targetFrameRate", &SceneSettings::targetFrameRate, Range<int>{0, 1000}, StartUp{}),
        Setting("socialPageUrl", &SceneSettings::socialPageUrl, WebAddress{},
                Into<GameSettings>([](auto& links) -> auto& { return links.socialPageUrl; })),
        Setting("microblogUrl", &SceneSettings::microblogUrl, WebAddress{},
                Into<GameSettings>([](auto& links) -> auto& { return links.microblogUrl; })),
        Setting("extraLinkUrl", &SceneSettings::extraLinkUrl, WebAddress{},
                Into<GameSettings>([](auto& links) -> auto& { return links.extraLinkUrl; })),
        Setting("privacyPolicyUrl", &SceneSettings::privacyPolicyUrl, WebAddress{},
                Into<GameSettings>([](auto& links) -> auto& { return links.privacyPolicyUrl; })),
        Setting("limitFrameRate", &SceneSettings::limitFrameRate, Flag{},
                Into<GameSettings>([](auto& links) -> auto& { return links.limitFrameRate; })));
}

// Every key, in the table's order.
constexpr auto SceneSettingKeys() {
    return std::apply([](const auto&... setting) { return std::array{setting.key...}; },
                      SceneSettingsTable());
}

template <class Target, class Component> constexpr bool GoesTo = false;
template <class Component, class Access>
constexpr bool GoesTo<ComponentField<Component, Access>, Component> = true;

template <class T> constexpr bool IsOptional = false;
template <class T> constexpr bool IsOptional<std::optional<T>> = true;

// Gives the component each setting of the table that goes to it and that the settings hold; a setting the
// file left out leaves the component its own default.
template <class Component> void ApplySceneSettings(const SceneSettings& settings, Component& component) {
    const auto give = [&](const auto& setting) {
        if constexpr (GoesTo<std::remove_cvref_t<decltype(setting.target)>, Component>) {
            const auto& value = settings.*setting.member;
            if constexpr (IsOptional<std::remove_cvref_t<decltype(value)>>) {
                if (value) {
                    setting.target.field(component) = *value;
                }
            } else {
                setting.target.field(component) = value;
            }
        }
    };
    std::apply([&](const auto&... setting) { (give(setting), ...); }, SceneSettingsTable());
}

} // namespace game
