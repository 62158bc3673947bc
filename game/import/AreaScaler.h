#pragma once

#include "game/import/RgbaImage.h"

namespace game {

// Scales an image down by area: each pixel of the result is the average of the part of the source it
// covers, fractions of source pixels at its edges counted by how much of them it covers. Colours are
// averaged weighted by their alpha, so the clear pixels around a shape do not darken its edge.
class AreaScaler {
public:
    // The result is width x height; each must be from 1 to the source's side. A source of no pixels gives
    // an empty image.
    static RgbaImage Scale(const RgbaImage& source, int width, int height);
};

} // namespace game
