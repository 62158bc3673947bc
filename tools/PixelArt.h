#pragma once

#include "game/picture/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct PixelArtRead;

// A picture drawn as text: a legend that gives each character its colour (and, after it, an optional
// note), then the grid as it looks, top row first. '.' is always transparent. Lines starting with "//" are
// comments.
//
//   // A red apple.
//   legend
//   k #2b1a12 outline
//   r #d83a2e
//   grid
//   ..kkk..
//   .krrrk.
//
// A line "parts 2x2" before the legend cuts the image into pieces, 2 across and 2 down, all of one size.
class PixelArt {
public:
    static PixelArtRead Parse(std::string_view text);

    // The pieces in reading order, left to right and then top to bottom; the whole image when it is not cut.
    std::vector<game::Texture> Pieces() const;
    bool isCut() const { return partColumns * partRows > 1; }

    game::Texture image{0, 0};
    int partColumns = 1;
    int partRows = 1;
};

// A parsed source, or the fault with the line it is on.
struct PixelArtRead {
    std::optional<PixelArt> art;
    std::string error;
};

} // namespace tools
