#pragma once

#include "engine/objects/Object.h"
#include "game/gameplay/LevelCell.h"
#include "game/picture/PictureDataBase.h"

namespace game {

// What a tap on a gallery cell starts, for every kind of cell: the level of its picture, or the finished
// picture on the win screen. The gallery's cells and those of the player's own pictures share them.
class GalleryLevels {
public:
    // The level, with the cell to record its solve, leaving the gallery for the game screen. The build
    // routine belongs to the cell; the gallery panel stays active while faded out, so it runs to its end.
    static void Play(LevelCell& cell, engine::Ref<PictureDataBase> database, int pictureIndex);
    // The finished picture, built flat and coloured on the cell and turned to the first solution, on the
    // win screen. No level starts, so no counter moves.
    static void ShowFinished(LevelCell& cell, PictureDataBase& database, int pictureIndex);
};

} // namespace game
