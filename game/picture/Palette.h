#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"

#include <cstdint>
#include <vector>

namespace game {

// One column of a picture's grid: the palette index of each cell, bottom row first.
struct GridElement {
    std::vector<std::uint8_t> gridElements;
};

// One picture: its sprite, its palette (entry 0 is the clear colour and marks an empty cell) and its grid,
// one GridElement per column from the left edge.
struct Palette {
    int divideNum = 1;
    engine::SpriteRef sprite;
    int countAdsForOpen = 0;
    std::vector<engine::Color> palette;
    std::vector<GridElement> twoGrid;

    int width() const { return static_cast<int>(twoGrid.size()); }
    int height() const { return twoGrid.empty() ? 0 : static_cast<int>(twoGrid[0].gridElements.size()); }
};

} // namespace game
