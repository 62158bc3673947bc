#pragma once

#include <filesystem>
#include <memory>
#include <utility>

namespace engine {

// Widths of a sprite's edges in texels, for drawing it sliced: the corners keep their size and the edges
// and centre stretch.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// An image to draw: a texture file and its size in texels. A sprite spans width ÷ pixelsPerUnit world
// units; the backend loads the texture when it first draws it. A sprite drawn sliced needs its true width
// and height, which its border is measured against.
struct Sprite {
    Sprite() = default;
    // Spelled out (not an aggregate), so sprites made without a border stay one short brace list.
    Sprite(std::filesystem::path texturePath, int width = 1, int height = 1, float pixelsPerUnit = 1,
           SpriteBorder border = {})
        : texturePath(std::move(texturePath)), width(width), height(height), pixelsPerUnit(pixelsPerUnit),
          border(border) {}

    std::filesystem::path texturePath;
    int width = 1;
    int height = 1;
    float pixelsPerUnit = 1;
    SpriteBorder border;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace engine
