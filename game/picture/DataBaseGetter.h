#pragma once

#include "engine/objects/Object.h"
#include "game/core/Singleton.h"
#include "game/picture/PictureDataBase.h"

namespace game {

// The scene's three picture databases. Picture k of one database has no relation to picture k of another.
class DataBaseGetter : public Singleton<DataBaseGetter> {
public:
    engine::Ref<PictureDataBase> galleryDatabase;
    engine::Ref<PictureDataBase> puzzleDatabase;
    engine::Ref<PictureDataBase> tutorialDatabase;
};

} // namespace game
