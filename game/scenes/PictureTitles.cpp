/*
 * Gives each picture a title key in two passes, the sprite-file keys first and the puzzle-set
 * titles over them, and checks those keys against the texts. Check calls Of itself, so both follow
 * the same rule for the same pictures and sets.
 */
#include "game/scenes/PictureTitles.h"

#include "game/settings/LocalizationKeys.h"

#include <algorithm>
#include <string>

namespace game {

std::vector<PictureTitle> PictureTitles::Of(const std::vector<Palette>& pictures,
                                            const std::vector<PuzzleSetLayout>& sets) {
    std::vector<PictureTitle> titles(pictures.size());
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        titles[picture].key = LocalizationKeys::PictureTitle(pictures[picture].sprite->texturePath);
    }
    for (const PuzzleSetLayout& set : sets) {
        const int parts = static_cast<int>(set.parts.size());
        for (int part = 0; part < parts; ++part) {
            // A negative part turns into a huge index here, so the bounds test below skips it like
            // any part past the end.
            const auto picture = static_cast<std::size_t>(set.parts[static_cast<std::size_t>(part)]);
            // Part 0 marks a title still taken from the sprite file, so the first set to list a
            // picture keeps it. With parts {4, 7}, picture 7 becomes part 2 of 2.
            if (picture < titles.size() && titles[picture].part == 0) {
                titles[picture] = {set.title, part + 1, parts};
            }
        }
    }
    return titles;
}

DataResult PictureTitles::Check(const std::filesystem::path& databaseFile,
                                const std::vector<Palette>& pictures,
                                const std::vector<PuzzleSetLayout>& sets,
                                const std::vector<LocElement>& texts) {
    const std::vector<PictureTitle> titles = Of(pictures, sets);
    for (std::size_t picture = 0; picture < titles.size(); ++picture) {
        const std::string& key = titles[picture].key;
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const LocElement& text) { return text.key == key; })) {
            return DataResult::Failure(databaseFile.string() + ": picture " + std::to_string(picture) + " (" +
                                       pictures[picture].sprite->texturePath.string() +
                                       ") has no title: no text has the key " + key);
        }
    }
    return {};
}

} // namespace game
