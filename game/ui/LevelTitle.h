#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Level.h"
#include "game/picture/PictureDataBase.h"

#include <string>
#include <vector>

namespace game {

// A picture's title: a key of the texts and, for a part of a puzzle set, its place among the set's parts,
// shown after the set's title ("Panda 2/4"). Titles are the game screen's only: the gallery numbers its
// cells and the save keys name pictures by their index.
struct PictureTitle {
    std::string key;
    // From 1; 0 for a picture that is no part of a set.
    int part = 0;
    int parts = 0;
};

// The titles of one database's pictures, by picture index.
struct DatabaseTitles {
    engine::Ref<PictureDataBase> database;
    std::vector<PictureTitle> titles;
};

// The game screen's label with the title of the picture being played, in the device's language.
class LevelTitle : public engine::Behaviour {
public:
    engine::Ref<engine::Text> label;
    std::vector<DatabaseTitles> databases;

    // Shows the title of the level's picture; a level without a picture of a known database, or none,
    // shows none.
    void ShowFor(const Level* level);
    // The text of the title in the device's language; empty when the texts have no such key.
    static std::string TextOf(const PictureTitle& title);

private:
    const PictureTitle* Find(const Level& level) const;
};

} // namespace game
