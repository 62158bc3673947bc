#pragma once

#include "engine/rendering/Color32.h"
#include "game/import/RgbaImage.h"

#include <cstdint>
#include <vector>

namespace game {

// A picture's colours cut down to a short palette by median cut: the opaque pixels start as one box in
// colour space, and the box with the widest spread along one channel is split at its median along that
// channel until there are as many boxes as colours allowed, or no box holds two different colours. Each
// box's colour is the average of its pixels, and every pixel takes the nearest of them.
class ColorReducer {
public:
    // The reduced picture: a palette index for each pixel, row by row as the image's, or Clear for a pixel
    // whose alpha is below half, and the palette of opaque colours (alpha 255), each used by some pixel.
    struct Reduced {
        static constexpr int Clear = -1;
        std::vector<engine::Color32> palette;
        std::vector<int> indices;
    };

    static Reduced Reduce(const RgbaImage& image, int maxColors);
};

} // namespace game
