#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "game/core/DataResult.h"
#include "game/picture/Palette.h"
#include "game/picture/Texture.h"

#include <cstdint>
#include <vector>

namespace game {

// An ordered list of picture records; a picture is named by its index in it. The records are read, never
// changed, at run time.
class PictureDataBase : public engine::Behaviour {
public:
    // The most colours and the most pixels a picture may have: 8-bit grid indices beside the clear entry,
    // and the size of the builder's pixel pool.
    static constexpr int MaxColors = 255;
    static constexpr int MaxPixels = 4096;

    int editorNumber = 0;
    std::vector<Palette> pictures;

    // Authoring: rebuilds every record's palette and grid from its sprite's texture. Every texture is read
    // and checked first (readable, at most MaxColors reduced colours and MaxPixels opaque texels), so on a
    // failure no record has changed and the error names the picture and its sprite.
    DataResult Generate(const TextureLoader& loadTexture);

private:
    DataResult ReadTextures(const TextureLoader& loadTexture);
    void ClearAll();
    void BuildPalettes();
    void BuildPalette(int picture);
    void AddPaletteColor(int picture, int x, int y);
    bool PaletteContains(int picture, engine::Color color) const;
    engine::Color Quantize(engine::Color color, int picture);
    void BuildGrids();
    void BuildGrid(int picture);
    void AddGridCell(int picture, int x, int y);
    std::uint8_t PaletteIndexOf(int picture, engine::Color color) const;

    // The textures of the records, by picture index, while Generate runs.
    std::vector<Texture> textures;
};

} // namespace game
