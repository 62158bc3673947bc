/*
 * Finds the keys a table lacks and derives a picture's title key from its file name.
 */
#include "game/settings/LocalizationKeys.h"

#include <algorithm>
#include <cctype>

namespace game {

std::vector<std::string> LocalizationKeys::MissingFrom(const std::vector<LocElement>& texts) {
    std::vector<std::string> missing;
    for (const char* key : All) {
        // Only the key is compared, so an entry with empty texts still counts as present.
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const LocElement& text) { return text.key == key; })) {
            missing.emplace_back(key);
        }
    }
    return missing;
}

std::string LocalizationKeys::PictureTitle(const std::filesystem::path& sprite) {
    std::string key = "PICTURE_" + sprite.stem().string();
    // Taken as unsigned char because toupper is undefined for negative values other than EOF.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return key;
}

} // namespace game
