#include "game/settings/SceneSettings.h"

#include "engine/core/NumberFormat.h"
#include "game/core/JsonFile.h"
#include "game/gameplay/TargetAngles.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SceneSettingsTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <tuple>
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

template <class Number> bool Holds(const Range<Number>& range, double number) {
    return (range.lowOpen ? number > range.low : number >= range.low) && number <= range.high;
}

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

bool ReadValue(const Json& value, Flag) {
    if (!value.is_boolean()) {
        Fail("must be true or false");
    }
    return value.get<bool>();
}

// Compared before narrowing, so a huge number cannot wrap round into the range.
int ReadValue(const Json& value, const Range<int>& range) {
    if (!value.is_number_integer() || !Holds(range, value.get<double>())) {
        Fail("must be a whole number in " + RangeText(range));
    }
    return value.get<int>();
}

double ReadValue(const Json& value, const Range<double>& range) {
    if (!value.is_number() || !Holds(range, value.get<double>())) {
        Fail("must be a number in " + RangeText(range));
    }
    return value.get<double>();
}

// Narrowing a double beyond float's reach is undefined, so such a number is refused before it.
bool FitsInFloat(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Checked as the float it is stored as, where a tiny number has become 0.
float ReadValue(const Json& value, const Range<float>& range) {
    if (!FitsInFloat(value) || !Holds(range, value.get<float>())) {
        Fail("must be a number in " + RangeText(range));
    }
    return value.get<float>();
}

std::string ReadValue(const Json& value, Text) {
    if (!value.is_string()) {
        Fail("must be a string");
    }
    return value.get<std::string>();
}

const char* const NoTargetAngles =
    "must be a list of at least one [pitch, yaw] entry; without one no picture can be solved";

std::vector<engine::Vector2> ReadValue(const Json& value, TargetAngleList) {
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

// Both separators count, as the content ships to every platform, and a NUL ends the name the system sees.
std::filesystem::path ReadValue(const Json& value, PlainFileName) {
    const std::string name = ReadValue(value, Text{});
    if (name.empty()) {
        Fail("must name a file; leave the key out to write no event file");
    }
    if (name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        Fail("must be a plain file name inside the data folder, without a directory, \".\" or \"..\"");
    }
    return name;
}

// An address of the web, whole and without blanks, keeps a setting from handing the opener an option or a
// local file.
std::string ReadValue(const Json& value, WebAddress) {
    const std::string address = ReadValue(value, Text{});
    const bool web = address.starts_with("https://") || address.starts_with("http://");
    const bool blank = std::any_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    if (!web || blank || address.find("://") + 3 == address.size()) {
        Fail("must be an http:// or https:// address without spaces");
    }
    return address;
}

// Reads the value into its member; false when no setting has the key.
bool ReadSetting(std::string_view key, const Json& value, SceneSettings& settings) {
    return std::apply(
        [&](const auto&... setting) {
            return (
                (setting.key == key && (settings.*setting.member = ReadValue(value, setting.values), true)) ||
                ...);
        },
        SceneSettingsTable());
}

} // namespace

// A page the file leaves out is the one its component is made with: none for the store, the extra link and
// the policy.
std::vector<std::string> SceneSettings::OpenedAddresses() const {
    std::vector<std::string> addresses{storeUrl.value_or(""),
                                       socialPageUrl.value_or(GameSettings::DefaultSocialPageUrl),
                                       microblogUrl.value_or(GameSettings::DefaultMicroblogUrl),
                                       extraLinkUrl.value_or(""), privacyPolicyUrl.value_or("")};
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
        try {
            if (!ReadSetting(item.key(), item.value(), read)) {
                return DataResult::Failure(where + "unknown key \"" + item.key() + "\"");
            }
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
