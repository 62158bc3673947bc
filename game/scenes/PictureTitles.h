#pragma once

#include "game/core/DataResult.h"
#include "game/gallery/GalleryLayout.h"
#include "game/picture/Palette.h"
#include "game/settings/LocalizationBase.h"
#include "game/ui/LevelTitle.h"

#include <filesystem>
#include <vector>

namespace game {

// What each picture of a database is titled: a part of a puzzle set by the set's title and its place among
// the set's parts (the first set that lists it), every other picture by the text named after its sprite
// file (LocalizationKeys::PictureTitle).
class PictureTitles {
public:
    static std::vector<PictureTitle> Of(const std::vector<Palette>& pictures,
                                        const std::vector<PuzzleSetLayout>& sets);
    // Every picture of the database file must have its title in the texts: the first that has none is an
    // error naming the file, the picture's index, its sprite and the missing key.
    static DataResult Check(const std::filesystem::path& databaseFile, const std::vector<Palette>& pictures,
                            const std::vector<PuzzleSetLayout>& sets, const std::vector<LocElement>& texts);
};

} // namespace game
