#pragma once

#include "engine/objects/Behaviour.h"

namespace game {

// A gallery cell as the level it started sees it: when the picture is solved, the level records the cell's
// picture as complete and has the cell redraw its face. The gallery's Cell is one; gameplay knows no more
// of the gallery than this.
class LevelCell : public engine::Behaviour {
public:
    virtual void MarkCompleted() = 0;
    virtual void RefreshCurrent() = 0;
};

} // namespace game
