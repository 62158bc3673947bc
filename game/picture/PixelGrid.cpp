/*
 * Keeps a vector of cells and a hash map from pixel to cell in step, so that a lookup in either
 * direction needs no search. Place is the one method that changes them after construction and it
 * updates both sides; each access to a cell goes through the bounds check in IndexOf.
 */
#include "game/picture/PixelGrid.h"

#include <stdexcept>
#include <string>

namespace game {

PixelGrid::PixelGrid(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("PixelGrid: negative size " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

std::size_t PixelGrid::IndexOf(int x, int y) const {
    if (!Contains({x, y})) {
        throw std::out_of_range("PixelGrid: cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width) + " x " + std::to_string(height) +
                                " grid");
    }
    // Cells are stored column by column: in a grid 3 high, cell (2, 1) is at 2 * 3 + 1 = 7.
    return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
}

engine::Transform* PixelGrid::PixelAt(int x, int y) const {
    return cells[IndexOf(x, y)].get();
}

void PixelGrid::Place(int x, int y, engine::Transform* pixel) {
    const std::size_t index = IndexOf(x, y);
    // The old cell is emptied first, so placing a pixel again on its own cell finds nothing to
    // replace below and merely rewrites its entry.
    if (auto moved = cellByPixel.find(pixel); pixel && moved != cellByPixel.end()) {
        cells[IndexOf(moved->second.x, moved->second.y)] = nullptr;
    }
    // Without this the replaced pixel would still get this cell from CellOf.
    if (engine::Transform* old = cells[index].get()) {
        cellByPixel.erase(old);
    }
    cells[index] = pixel;
    if (pixel) {
        cellByPixel[pixel] = {x, y};
    }
}

PixelGrid::Cell PixelGrid::CellOf(const engine::Transform* pixel) const {
    auto found = cellByPixel.find(pixel);
    return found == cellByPixel.end() ? NoCell : found->second;
}

engine::Transform* PixelGrid::FreePixelAt(Cell cell, const engine::Transform* root) const {
    if (!Contains(cell)) {
        return nullptr;
    }
    engine::Transform* pixel = cells[IndexOf(cell.x, cell.y)].get();
    if (!pixel || pixel->parent() != root || pixel->childCount() > 0) {
        return nullptr;
    }
    return pixel;
}

} // namespace game
