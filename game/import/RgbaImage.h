#pragma once

#include "engine/rendering/Color32.h"

#include <cstddef>
#include <vector>

namespace game {

// A decoded image: 8-bit RGBA pixels row by row from the top row, each row from the left.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;

    RgbaImage() = default;
    RgbaImage(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    engine::Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const engine::Color32& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace game
