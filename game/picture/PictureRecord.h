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
    // Filled cells: each takes a pixel of the builder's pool. Empty cells take none.
    static constexpr int MaxPixels = 4096;
    // Cells a side, empty ones included. A grid is as large as its sprite, which is decoded whole before
    // its cells can be counted, so this also bounds the size a sprite may declare (SpriteHeader).
    static constexpr int MaxSide = 256;
    // The colour step in hundredths (authoring); 0 is repaired to 1 where it is used.
    static constexpr int MaxDivideNum = 100;

    // Why the record is unusable, or nothing. A record needs at least one column, columns of equal length,
    // at most MaxSide cells a side, a divideNum from 0 to MaxDivideNum, at most MaxColors + 1 palette
    // entries, every cell inside its palette, and from 1 to MaxPixels filled cells. The text reads after
    // the record's name: "has no columns".
    static std::optional<std::string> FindFault(const Palette& record);
    // Why a picture of this many columns and rows is too large, or nothing; the same text as FindFault
    // gives for it.
    static std::optional<std::string> FindSizeFault(int width, int height);
};

} // namespace game
