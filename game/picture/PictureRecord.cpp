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
    bool anyFilled = false;
    for (std::size_t column = 0; column < record.twoGrid.size(); ++column) {
        const std::vector<std::uint8_t>& cells = record.twoGrid[column].gridElements;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            if (cells[row] >= record.palette.size()) {
                return "has cell index " + std::to_string(cells[row]) + " at column " +
                       std::to_string(column) + ", row " + std::to_string(row) + ", outside its palette of " +
                       std::to_string(record.palette.size()) + " entries";
            }
            anyFilled = anyFilled || cells[row] != 0;
        }
    }
    if (!anyFilled) {
        return "has only empty cells";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> PictureRecord::FindFault(const Palette& record) {
    if (std::optional<std::string> fault = FindShapeFault(record)) {
        return fault;
    }
    if (std::optional<std::string> fault = FindSizeFault(record.width(), record.height())) {
        return fault;
    }
    if (record.palette.size() > MaxColors + 1) {
        return "has " + std::to_string(record.palette.size()) + " palette entries, more than " +
               std::to_string(MaxColors + 1);
    }
    return FindCellFault(record);
}

std::optional<std::string> PictureRecord::FindSizeFault(int width, int height) {
    if (static_cast<long long>(width) * height <= MaxPixels) {
        return std::nullopt;
    }
    return "has " + std::to_string(width) + " x " + std::to_string(height) + " cells, more than " +
           std::to_string(MaxPixels);
}

} // namespace game
