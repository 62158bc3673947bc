#pragma once

#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

#include <unordered_map>
#include <vector>

namespace game {

// The two-way map between the cells of a picture's grid and the pixels placed for them, kept for one build.
// Cells are grid coordinates: x the column from the left, y the row from the bottom, both from 0. The map
// only refers to the pixels; a pixel the engine has destroyed reads as none.
class PixelGrid {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        Cell operator+(Cell offset) const { return {x + offset.x, y + offset.y}; }
        bool operator==(const Cell&) const = default;
    };
    static constexpr Cell NoCell{-1, -1};

    // Throws std::invalid_argument for a negative size.
    PixelGrid(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Throws std::out_of_range outside the grid.
    engine::Transform* PixelAt(int x, int y) const;
    // Registers the pixel at the cell, replacing the one there. A pixel already registered elsewhere moves,
    // leaving its old cell empty. Throws std::out_of_range outside the grid, before anything changes.
    void Place(int x, int y, engine::Transform* pixel);
    // NoCell when the pixel is not registered.
    Cell CellOf(const engine::Transform* pixel) const;
    // The pixel at the cell while it is still free: directly under root and without children. None for a
    // cell outside the grid, so neighbour lookups at the border are safe.
    engine::Transform* FreePixelAt(Cell cell, const engine::Transform* root) const;

private:
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < width && cell.y >= 0 && cell.y < height; }
    std::size_t IndexOf(int x, int y) const;

    int width;
    int height;
    std::vector<engine::Ref<engine::Transform>> cells;
    std::unordered_map<const engine::Transform*, Cell> cellByPixel;
};

} // namespace game
