/*
 * Decides whether a picture record can be built, answering with the first fault found or with
 * nothing. FindFault runs its checks in a fixed order, from the grid's shape to its single cells,
 * because later checks rely on earlier ones. The size check stands apart so that it can also be
 * asked of a texture before any grid exists.
 */
#include "game/picture/PictureRecord.h"

#include <cstdint>
#include <vector>

namespace game {

namespace {

std::optional<std::string> FindShapeFault(const Palette& record) {
    if (record.twoGrid.empty()) {
        return "has no columns";
    }
    const std::size_t height = record.twoGrid[0].gridElements.size();
    if (height == 0) {
        return "has columns without cells";
    }
    for (std::size_t column = 1; column < record.twoGrid.size(); ++column) {
        const std::size_t length = record.twoGrid[column].gridElements.size();
        if (length != height) {
            return "has columns of unequal length: column " + std::to_string(column) + " has " +
                   std::to_string(length) + " cells, column 0 has " + std::to_string(height);
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindCellFault(const Palette& record) {
    std::size_t filled = 0;
    for (std::size_t column = 0; column < record.twoGrid.size(); ++column) {
        const std::vector<std::uint8_t>& cells = record.twoGrid[column].gridElements;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            // Index 0 needs an entry too, so an empty palette fails at the first cell.
            if (cells[row] >= record.palette.size()) {
                return "has cell index " + std::to_string(cells[row]) + " at column " +
                       std::to_string(column) + ", row " + std::to_string(row) + ", outside its palette of " +
                       std::to_string(record.palette.size()) + " entries";
            }
            filled += cells[row] != 0 ? 1 : 0;
        }
    }
    if (filled == 0) {
        return "has only empty cells";
    }
    // 64 x 64 filled cells make exactly 4096 and pass; 65 x 64 make 4160 and fail.
    if (filled > PictureRecord::MaxPixels) {
        return "has " + std::to_string(filled) + " filled cells, more than " +
               std::to_string(PictureRecord::MaxPixels);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PictureRecord::FindFault(const Palette& record) {
    // Shape comes first because height() looks at column 0 only and speaks for the grid only once
    // all columns are equal.
    if (std::optional<std::string> fault = FindShapeFault(record)) {
        return fault;
    }
    if (std::optional<std::string> fault = FindSizeFault(record.width(), record.height())) {
        return fault;
    }
    if (record.divideNum < 0 || record.divideNum > MaxDivideNum) {
        return "has divideNum " + std::to_string(record.divideNum) + ", outside 0 to " +
               std::to_string(MaxDivideNum);
    }
    // An 8-bit cell can address 256 entries. The cells of a 257th colour would have wrapped to
    // index 0 and passed as empty.
    if (record.palette.size() > MaxColors + 1) {
        return "has " + std::to_string(record.palette.size()) + " palette entries, more than " +
               std::to_string(MaxColors + 1);
    }
    return FindCellFault(record);
}

std::optional<std::string> PictureRecord::FindSizeFault(int width, int height) {
    if (width <= MaxSide && height <= MaxSide) {
        return std::nullopt;
    }
    return "has " + std::to_string(width) + " x " + std::to_string(height) + " cells, more than " +
           std::to_string(MaxSide) + " on a side";
}

} // namespace game
