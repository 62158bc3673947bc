#pragma once

#include "engine/objects/Behaviour.h"
#include "game/core/DataResult.h"
#include "game/picture/Palette.h"
#include "game/picture/PictureRecord.h"
#include "game/picture/Texture.h"

#include <vector>

namespace game {

// An ordered list of picture records; a picture is named by its index in it. The records are read, never
// changed, at run time.
class PictureDataBase : public engine::Behaviour {
public:
    // The most pixels a picture may have, and so the size of the builder's pool.
    static constexpr int MaxPixels = PictureRecord::MaxPixels;

    int editorNumber = 0;
    std::vector<Palette> pictures;

    // Authoring: rebuilds every record's palette and grid from its sprite's texture. Every texture is read
    // and every rebuilt record checked (PictureRecord) before any record changes, so on a failure none has
    // and the error names the picture and its sprite.
    DataResult Generate(const TextureLoader& loadTexture);
};

} // namespace game
