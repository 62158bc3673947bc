#pragma once

#include "game/picture/Palette.h"

#include <optional>
#include <string>

namespace game {

// An imported picture's record as the store keeps it, as text: its size, its colours and its cells.
//   40 30
//   1f2a44 f4d35e ...        one rrggbb a colour, palette entry 1 onward
//   ..aab.                   one line a row from the top, '.' for an empty cell, 'a' for entry 1, ...
// A record of ImportedPicture::Sizes.back() squares a side and ImportedPicture::MaxColors colours takes
// under 4.5 KB.
class StoredPicture {
public:
    static std::string Write(const Palette& record);
    // The record, or why the text is none: "line 3: ...". The record read is held to PictureRecord's rule
    // and to an imported picture's size and colours.
    static std::optional<std::string> Read(const std::string& text, Palette& record);
};

} // namespace game
