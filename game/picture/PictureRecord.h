#pragma once

#include "game/picture/Palette.h"

#include <optional>
#include <string>

namespace game {

// What a picture record must be for the builder to use it. The database loader, the builder and the
// authoring step all hold records to this one rule, so a record passes or fails all three alike.
class PictureRecord {
public:
    // Colours beside the clear entry: grid cells are 8-bit palette indices.
    static constexpr int MaxColors = 255;
    // Cells in the grid, width times height: every cell of a picture must fit the builder's pool of pixels.
    static constexpr int MaxPixels = 4096;

    // Why the record is unusable, or nothing. A record needs at least one column, columns of equal length,
    // at most MaxPixels cells, at most MaxColors + 1 palette entries, every cell inside its palette and at
    // least one non-empty cell. The text reads after the record's name: "has no columns".
    static std::optional<std::string> FindFault(const Palette& record);
    // Why a picture of this many columns and rows has too many cells, or nothing; the same text as FindFault
    // gives for it.
    static std::optional<std::string> FindSizeFault(int width, int height);
};

} // namespace game
