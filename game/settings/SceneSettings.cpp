#include "game/settings/SceneSettings.h"

#include "engine/core/NumberFormat.h"
#include "game/gameplay/TargetAngles.h"

#include "game/core/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>
#include <type_traits>

namespace game {

namespace {

using Json = nlohmann::json;

// A bad value; the message says what the key should hold.
struct ValueFault {
    std::string message;
};

[[noreturn]] void Fail(std::string message) {
    throw ValueFault{std::move(message)};
}

// The numbers a setting may hold: from low to high, low itself left out when lowOpen.
template <class Number> struct Range {
    Number low;
    Number high;
    bool lowOpen = false;

    bool Holds(double number) const { return (lowOpen ? number > low : number >= low) && number <= high; }
};

template <class Number> std::string BoundText(Number bound) {
    if constexpr (std::is_integral_v<Number>) {
        return std::to_string(bound);
    } else {
        return engine::FormatNumber(bound);
    }
}

template <class Number> std::string RangeText(const Range<Number>& range) {
    return (range.lowOpen ? "(" : "[") + BoundText(range.low) + ", " + BoundText(range.high) + "]";
}

// The allowed values of every number setting, wide enough for any tuning a designer may try and narrow
// enough that none stalls, floods or overflows the component that reads it.
struct Bounds {
    // Degrees of turn per screen side: below 1 a drag barely turns the picture, and above 3600 a single
    // pixel of drag is a jump.
    static constexpr Range<float> sensitivity{1, 3600};
    // At 0 no angle solves; far past 45 a picture solves before it can be read.
    static constexpr Range<float> solveThreshold{0, 45, true};
    // Percent: 100 already always joins. With a step below 1 a high chance never dies out and a large
    // picture's clustering never ends.
    static constexpr Range<int> clusterChance{0, 100};
    static constexpr Range<int> clusterChanceStep{1, 100};
    static constexpr Range<int> firstRateLevel{1, 1000000};
    // Alpha per second; below this a fade lasts longer than anyone waits.
    static constexpr Range<float> fadeSpeed{0.05f, 1000};
    // Seconds without a touch before the in-game buttons come back.
    static constexpr Range<float> hudShowDelay{0, 60};
    // Seconds on the hint timer; at 0 the hint is offered with the first touch.
    static constexpr Range<float> hintDelay{0, 600};
    // Seconds; below 1 a request on a slow network counts as lost before it could load.
    static constexpr Range<float> adRequestTimeout{1, 3600};
    // Seconds per logo frame: below a hundredth they flicker past unseen; past 10 the logo stands still.
    static constexpr Range<float> frameInterval{0.01f, 10};
    // Seconds the splash shows at least; a minute is already longer than anyone waits for a logo.
    static constexpr Range<float> loadDelay{0, 60};
    static constexpr Range<int> adLoadLatencyMs{0, 60000};
    static constexpr Range<double> adFillRate{0, 1};
    static constexpr Range<int> targetFrameRate{0, 1000};
};

bool ReadBool(const Json& value) {
    if (!value.is_boolean()) {
        Fail("must be true or false");
    }
    return value.get<bool>();
}

// Compared before narrowing, so a huge number cannot wrap round into the range.
int ReadInt(const Json& value, const Range<int>& range) {
    if (!value.is_number_integer() || !range.Holds(value.get<double>())) {
        Fail("must be a whole number in " + RangeText(range));
    }
    return value.get<int>();
}

double ReadDouble(const Json& value, const Range<double>& range) {
    if (!value.is_number() || !range.Holds(value.get<double>())) {
        Fail("must be a number in " + RangeText(range));
    }
    return value.get<double>();
}

// Narrowing a double beyond float's reach is undefined, so such a number is refused before it.
bool FitsInFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Checked as the float it is stored as, where a tiny number has become 0.
float ReadFloat(const Json& value, const Range<float>& range) {
    if (!FitsInFloat(value) || !range.Holds(value.get<float>())) {
        Fail("must be a number in " + RangeText(range));
    }
    return value.get<float>();
}

std::string ReadString(const Json& value) {
    if (!value.is_string()) {
        Fail("must be a string");
    }
    return value.get<std::string>();
}

const char* const NoTargetAngles =
    "must be a list of at least one [pitch, yaw] entry; without one no picture can be solved";

std::vector<engine::Vector2> ReadTargetAngles(const Json& value) {
    if (!value.is_array()) {
        Fail(NoTargetAngles);
    }
    std::vector<engine::Vector2> targets;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        if (!entry.is_array() || entry.size() != 2 || !FitsInFloat(entry[0]) || !FitsInFloat(entry[1])) {
            Fail("entry " + std::to_string(i) + " must be [pitch, yaw] in degrees");
        }
        targets.emplace_back(entry[0].get<float>(), entry[1].get<float>());
    }
    if (std::string error = ValidateTargetAngles(targets); !error.empty()) {
        Fail("has an invalid entry: " + error);
    }
    return targets;
}

// A plain name keeps the file inside the data folder; a path would let a setting make the game append to
// any file the user may write. Both separators count, as the content ships to every platform, and a NUL
// ends the name the system sees.
std::filesystem::path ReadEventFile(const Json& value) {
    const std::string name = ReadString(value);
    if (name.empty()) {
        Fail("must name a file; leave the key out to write no event file");
    }
    if (name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        Fail("must be a plain file name inside the data folder, without a directory, \".\" or \"..\"");
    }
    return name;
}

// The text goes to the system's opener as one argument; an address of the web, whole and without blanks,
// keeps a setting from handing it an option or a local file.
std::string ReadAddress(const Json& value) {
    const std::string address = ReadString(value);
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    const bool blank = std::any_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    if (!web || blank || address.find("://") + 3 == address.size()) {
        Fail("must be an http:// or https:// address without spaces");
    }
    return address;
}

struct Key {
    std::string_view name;
    std::function<void(const Json&, SceneSettings&)> read;
};

const std::array<Key, 37>& Keys() {
    static const std::array<Key, 37> keys{{
        {"keyPrefix", [](const Json& v, SceneSettings& s) { s.keyPrefix = ReadString(v); }},
        {"shareMessageSuffix", [](const Json& v, SceneSettings& s) { s.shareMessageSuffix = ReadString(v); }},
        {"disableSaving", [](const Json& v, SceneSettings& s) { s.disableSaving = ReadBool(v); }},
        {"sensitivity",
         [](const Json& v, SceneSettings& s) { s.sensitivity = ReadFloat(v, Bounds::sensitivity); }},
        {"solveThreshold",
         [](const Json& v, SceneSettings& s) { s.solveThreshold = ReadFloat(v, Bounds::solveThreshold); }},
        {"targetAngles", [](const Json& v, SceneSettings& s) { s.targetAngles = ReadTargetAngles(v); }},
        {"clusterChance",
         [](const Json& v, SceneSettings& s) { s.clusterChance = ReadInt(v, Bounds::clusterChance); }},
        {"clusterChanceStep",
         [](const Json& v, SceneSettings& s) {
             s.clusterChanceStep = ReadInt(v, Bounds::clusterChanceStep);
         }},
        {"tutorialClusterChance",
         [](const Json& v, SceneSettings& s) {
             s.tutorialClusterChance = ReadInt(v, Bounds::clusterChance);
         }},
        {"tutorialClusterChanceStep",
         [](const Json& v, SceneSettings& s) {
             s.tutorialClusterChanceStep = ReadInt(v, Bounds::clusterChanceStep);
         }},
        {"ratePromptEnabled", [](const Json& v, SceneSettings& s) { s.ratePromptEnabled = ReadBool(v); }},
        {"firstRateLevel",
         [](const Json& v, SceneSettings& s) { s.firstRateLevel = ReadInt(v, Bounds::firstRateLevel); }},
        {"fadeSpeed", [](const Json& v, SceneSettings& s) { s.fadeSpeed = ReadFloat(v, Bounds::fadeSpeed); }},
        {"hudShowDelay",
         [](const Json& v, SceneSettings& s) { s.hudShowDelay = ReadFloat(v, Bounds::hudShowDelay); }},
        {"hintDelay", [](const Json& v, SceneSettings& s) { s.hintDelay = ReadFloat(v, Bounds::hintDelay); }},
        {"storeUrl", [](const Json& v, SceneSettings& s) { s.storeUrl = ReadAddress(v); }},
        {"adAppId", [](const Json& v, SceneSettings& s) { s.adAppId = ReadString(v); }},
        {"adUnitIdInterstitial",
         [](const Json& v, SceneSettings& s) { s.adUnitIdInterstitial = ReadString(v); }},
        {"adUnitIdRewarded", [](const Json& v, SceneSettings& s) { s.adUnitIdRewarded = ReadString(v); }},
        {"adUnitIdBanner", [](const Json& v, SceneSettings& s) { s.adUnitIdBanner = ReadString(v); }},
        {"bannerEnabled", [](const Json& v, SceneSettings& s) { s.bannerEnabled = ReadBool(v); }},
        {"adRequestTimeout",
         [](const Json& v, SceneSettings& s) {
             s.adRequestTimeout = ReadFloat(v, Bounds::adRequestTimeout);
         }},
        {"usePendingPanel", [](const Json& v, SceneSettings& s) { s.usePendingPanel = ReadBool(v); }},
        {"useGrantedPanel", [](const Json& v, SceneSettings& s) { s.useGrantedPanel = ReadBool(v); }},
        {"frameInterval",
         [](const Json& v, SceneSettings& s) { s.frameInterval = ReadFloat(v, Bounds::frameInterval); }},
        {"loadDelay", [](const Json& v, SceneSettings& s) { s.loadDelay = ReadFloat(v, Bounds::loadDelay); }},
        {"askConsent", [](const Json& v, SceneSettings& s) { s.askConsent = ReadBool(v); }},
        {"analyticsEventFile",
         [](const Json& v, SceneSettings& s) { s.analyticsEventFile = ReadEventFile(v); }},
        {"adLoadLatencyMs",
         [](const Json& v, SceneSettings& s) { s.adLoadLatencyMs = ReadInt(v, Bounds::adLoadLatencyMs); }},
        {"adFillRate",
         [](const Json& v, SceneSettings& s) { s.adFillRate = ReadDouble(v, Bounds::adFillRate); }},
        {"adOffline", [](const Json& v, SceneSettings& s) { s.adOffline = ReadBool(v); }},
        {"targetFrameRate",
         [](const Json& v, SceneSettings& s) { s.targetFrameRate = ReadInt(v, Bounds::targetFrameRate); }},
        {"socialPageUrl", [](const Json& v, SceneSettings& s) { s.socialPageUrl = ReadAddress(v); }},
        {"microblogUrl", [](const Json& v, SceneSettings& s) { s.microblogUrl = ReadAddress(v); }},
        {"extraLinkUrl", [](const Json& v, SceneSettings& s) { s.extraLinkUrl = ReadAddress(v); }},
        {"privacyPolicyUrl", [](const Json& v, SceneSettings& s) { s.privacyPolicyUrl = ReadAddress(v); }},
        {"limitFrameRate", [](const Json& v, SceneSettings& s) { s.limitFrameRate = ReadBool(v); }},
    }};
    return keys;
}

const Key* FindKey(std::string_view name) {
    for (const Key& key : Keys()) {
        if (key.name == name) {
            return &key;
        }
    }
    return nullptr;
}

} // namespace

std::vector<std::string> SceneSettings::OpenedAddresses() const {
    std::vector<std::string> addresses{storeUrl, socialPageUrl, microblogUrl, extraLinkUrl, privacyPolicyUrl};
    std::erase_if(addresses, [](const std::string& address) { return address.empty(); });
    return addresses;
}

DataResult SceneSettings::Load(const std::filesystem::path& file, SceneSettings& settings) {
    const std::string where = file.string() + ": ";
    Json root;
    if (DataResult read = JsonFile::Read(file, root); !read.ok) {
        return read;
    }
    if (!root.is_object()) {
        return DataResult::Failure(where + "must hold one JSON object of settings");
    }
    SceneSettings read = settings;
    for (const auto& item : root.items()) {
        const Key* key = FindKey(item.key());
        if (!key) {
            return DataResult::Failure(where + "unknown key \"" + item.key() + "\"");
        }
        try {
            key->read(item.value(), read);
        } catch (const ValueFault& fault) {
            return DataResult::Failure(where + "\"" + item.key() + "\" " + fault.message);
        }
    }
    // The component's default is an empty list, with which no picture can be solved.
    if (read.targetAngles.empty()) {
        return DataResult::Failure(where + "\"targetAngles\" " + NoTargetAngles);
    }
    settings = std::move(read);
    return {};
}

} // namespace game
