#pragma once

#include "engine/objects/Behaviour.h"
#include "game/picture/Palette.h"

#include <vector>

namespace game {

// An ordered list of picture records; a picture is named by its index in it. The records are read, never
// changed, at run time.
class PictureDataBase : public engine::Behaviour {
public:
    int editorNumber = 0;
    std::vector<Palette> pictures;
};

} // namespace game
