#pragma once

#include "engine/objects/Object.h"
#include "engine/routines/Routine.h"
#include "game/gameplay/LevelCell.h"
#include "game/gameplay/OutcomeKind.h"
#include "game/picture/PictureDataBase.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

// What a level plays and where it was started from. The cell and the callback may be none; clustering
// values of 0 take the builder's own.
struct LevelStart {
    LevelStart(engine::Ref<PictureDataBase> database, int pictureIndex, OutcomeKind outcome)
        : database(std::move(database)), pictureIndex(pictureIndex), outcome(outcome) {}

    engine::Ref<PictureDataBase> database;
    int pictureIndex;
    OutcomeKind outcome;
    engine::Ref<LevelCell> cell;
    std::function<void()> onCompleted;
    int clusterChance = 0;
    int clusterChanceStep = 0;
};

// One level from its start to its end, as PictureRotate plays it: what is played, the cell and the callback
// its solve records, and the routines it runs (the snap, the colour reveal, a hint). PictureRotate holds
// the level being played and ends it once (see PictureRotate.h); the level's routines end with it.
struct Level {
    // No two levels of a run share one.
    int id = 0;
    // The database is none for a level prepared without a build of its own.
    engine::Ref<PictureDataBase> database;
    int pictureIndex = 0;
    OutcomeKind outcome = OutcomeKind::Gallery;
    engine::Ref<LevelCell> cell;
    std::function<void()> onCompleted;
    // Set at Solved: the level has reached its end and counts, however it is left afterwards.
    bool solved = false;
    std::vector<engine::RoutineHandle> routines;

    void StopRoutines() {
        for (engine::RoutineHandle& routine : routines) {
            routine.Stop();
        }
    }
};

} // namespace game
