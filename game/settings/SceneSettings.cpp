#include "game/settings/SceneSettings.h"

#include "game/gameplay/TargetAngles.h"

#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <fstream>
#include <functional>
#include <string_view>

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

bool ReadBool(const Json& value) {
    if (!value.is_boolean()) {
        Fail("must be true or false");
    }
    return value.get<bool>();
}

int ReadInt(const Json& value, int minimum) {
    const bool fits = (value.is_number_unsigned() && value.get<std::uint64_t>() <= INT_MAX) ||
                      (value.is_number_integer() && !value.is_number_unsigned() &&
                       value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX);
    if (!fits || value.get<int>() < minimum) {
        Fail("must be a whole number of at least " + std::to_string(minimum));
    }
    return value.get<int>();
}

double ReadNumber(const Json& value) {
    if (!value.is_number()) {
        Fail("must be a number");
    }
    return value.get<double>();
}

float ReadPositive(const Json& value) {
    const double number = ReadNumber(value);
    if (number <= 0) {
        Fail("must be a number above 0");
    }
    return static_cast<float>(number);
}

std::string ReadString(const Json& value) {
    if (!value.is_string()) {
        Fail("must be a string");
    }
    return value.get<std::string>();
}

std::vector<engine::Vector2> ReadTargetAngles(const Json& value) {
    if (!value.is_array() || value.empty()) {
        Fail("must be a list of at least one [pitch, yaw] entry; without one no picture can be solved");
    }
    std::vector<engine::Vector2> targets;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number() || !entry[1].is_number()) {
            Fail("entry " + std::to_string(i) + " must be [pitch, yaw] in degrees");
        }
        targets.emplace_back(entry[0].get<float>(), entry[1].get<float>());
    }
    if (std::string error = ValidateTargetAngles(targets); !error.empty()) {
        Fail("has an invalid entry: " + error);
    }
    return targets;
}

struct Key {
    std::string_view name;
    std::function<void(const Json&, SceneSettings&)> read;
};

const std::array<Key, 15>& Keys() {
    static const std::array<Key, 15> keys{{
        {"keyPrefix", [](const Json& v, SceneSettings& s) { s.keyPrefix = ReadString(v); }},
        {"disableSaving", [](const Json& v, SceneSettings& s) { s.disableSaving = ReadBool(v); }},
        {"sensitivity", [](const Json& v, SceneSettings& s) { s.sensitivity = ReadPositive(v); }},
        {"solveThreshold", [](const Json& v, SceneSettings& s) { s.solveThreshold = ReadPositive(v); }},
        {"targetAngles", [](const Json& v, SceneSettings& s) { s.targetAngles = ReadTargetAngles(v); }},
        {"clusterChance", [](const Json& v, SceneSettings& s) { s.clusterChance = ReadInt(v, 0); }},
        // With a step of 0 a high chance never dies out and a large picture's clustering never ends.
        {"clusterChanceStep", [](const Json& v, SceneSettings& s) { s.clusterChanceStep = ReadInt(v, 1); }},
        {"ratePromptEnabled", [](const Json& v, SceneSettings& s) { s.ratePromptEnabled = ReadBool(v); }},
        {"firstRateLevel", [](const Json& v, SceneSettings& s) { s.firstRateLevel = ReadInt(v, 1); }},
        // A fade at speed 0 never ends, and the next screen never comes.
        {"fadeSpeed", [](const Json& v, SceneSettings& s) { s.fadeSpeed = ReadPositive(v); }},
        {"solvedPictureSeconds",
         [](const Json& v, SceneSettings& s) {
             const double seconds = ReadNumber(v);
             if (seconds < 0) {
                 Fail("must be a number of seconds, 0 or more");
             }
             s.solvedPictureSeconds = static_cast<float>(seconds);
         }},
        {"analyticsEventFile",
         [](const Json& v, SceneSettings& s) {
             std::string file = ReadString(v);
             if (file.empty()) {
                 Fail("must name a file; leave the key out to write no event file");
             }
             s.analyticsEventFile = file;
         }},
        {"adLoadLatencyMs", [](const Json& v, SceneSettings& s) { s.adLoadLatencyMs = ReadInt(v, 0); }},
        {"adFillRate",
         [](const Json& v, SceneSettings& s) {
             const double rate = ReadNumber(v);
             if (rate < 0 || rate > 1) {
                 Fail("must be a share from 0 to 1");
             }
             s.adFillRate = rate;
         }},
        {"targetFrameRate", [](const Json& v, SceneSettings& s) { s.targetFrameRate = ReadInt(v, 0); }},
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

DataResult SceneSettings::Load(const std::filesystem::path& file, SceneSettings& settings) {
    const std::string where = file.string() + ": ";
    std::ifstream stream(file);
    if (!stream) {
        return DataResult::Failure(where + "cannot be opened");
    }
    const Json root = Json::parse(stream, nullptr, false);
    if (root.is_discarded()) {
        return DataResult::Failure(where + "is not valid JSON");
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
    settings = std::move(read);
    return {};
}

} // namespace game
