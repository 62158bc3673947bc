#include "game/settings/LocalizationKeys.h"

#include <algorithm>

namespace game {

std::vector<std::string> LocalizationKeys::MissingFrom(const std::vector<LocElement>& texts) {
    std::vector<std::string> missing;
    for (const char* key : All) {
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const LocElement& text) { return text.key == key; })) {
            missing.emplace_back(key);
        }
    }
    return missing;
}

} // namespace game
