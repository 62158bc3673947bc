#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"
#include "game/gameplay/OutcomeKind.h"

namespace game {

class Cell;
class PictureDataBase;

enum class PictureSource { Gallery, Tutorial, Puzzle };

// A picture of one of the three databases.
struct PictureChoice {
    PictureSource source = PictureSource::Gallery;
    int index = 0;
};

// Opens one picture's level as soon as the main scene has started, past the consent, the tutorial and the
// gallery, without storing anything of them: for authors and testers. The level then runs as any other: a
// gallery picture marks its cell and leads back to the gallery, a tutorial picture on to the next one, a
// puzzle part to the puzzle sets.
class LevelShortcut : public engine::Behaviour {
public:
    PictureChoice choice;

protected:
    void Start() override;

private:
    engine::Routine Open();
    void Play(PictureDataBase& database, OutcomeKind outcome, Cell* cell);
};

} // namespace game
