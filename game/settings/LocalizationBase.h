#pragma once

#include "engine/objects/Behaviour.h"
#include "game/core/DataResult.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One row of the texts table: a key and its text for a Russian device and for any other.
struct LocElement {
    std::string key;
    std::string rusText;
    std::string engText;
};

// The keyed table of texts that code sets at run time, asked by key through GetText. The table used is the
// last LocalizationBase that woke. The language is read on every lookup: Russian on a Russian device,
// English on any other.
class LocalizationBase : public engine::Behaviour {
public:
    std::vector<LocElement> elements;

    // The text of the first entry whose key equals the argument exactly; none when there is no such entry,
    // or no table has woken.
    static std::optional<std::string> GetText(const std::string& key);

    // Reads the texts table file, a JSON object {"texts": [{"key": ..., "rusText": ..., "engText": ...}]}.
    // Every fault names the file and, for an entry, its index; elements is left as it was on a failure.
    static DataResult Load(const std::filesystem::path& file, std::vector<LocElement>& elements);

protected:
    void Awake() override;
};

} // namespace game
