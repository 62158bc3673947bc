/*
 * Looks up the title for a level's database and picture index and writes it to the label, or
 * clears the label when no title is found.
 */
#include "game/ui/LevelTitle.h"

#include "game/settings/LocalizationBase.h"

namespace game {

void LevelTitle::ShowFor(const Level* level) {
    if (!label) {
        return;
    }
    const PictureTitle* title = level ? Find(*level) : nullptr;
    label->text = title ? TextOf(*title) : "";
}

std::string LevelTitle::TextOf(const PictureTitle& title) {
    std::string text = LocalizationBase::GetText(title.key).value_or("");
    if (title.part > 0) {
        text += " " + std::to_string(title.part) + "/" + std::to_string(title.parts);
    }
    return text;
}

const PictureTitle* LevelTitle::Find(const Level& level) const {
    for (const DatabaseTitles& titled : databases) {
        // An index beyond one entry's titles doesn't end the search; a later entry for the same
        // database may cover it.
        if (titled.database && titled.database == level.database && level.pictureIndex >= 0 &&
            level.pictureIndex < static_cast<int>(titled.titles.size())) {
            return &titled.titles[static_cast<std::size_t>(level.pictureIndex)];
        }
    }
    return nullptr;
}

} // namespace game
