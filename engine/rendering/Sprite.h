#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// An image to draw: a texture file and its size in texels. A sprite spans width ÷ pixelsPerUnit world
// units; the backend loads the texture when it first draws it.
struct Sprite {
    std::filesystem::path texturePath;
    int width = 1;
    int height = 1;
    float pixelsPerUnit = 1;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace engine
