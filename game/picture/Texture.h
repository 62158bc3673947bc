#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The texels of a sprite as the authoring step reads them. Texel (x, y) counts x from the left edge and y
// from the bottom edge, both from 0. A new texture is clear.
class Texture {
public:
    Texture(int width, int height)
        : textureWidth(width), textureHeight(height), texels(static_cast<std::size_t>(width) * height) {}

    int width() const { return textureWidth; }
    int height() const { return textureHeight; }
    engine::Color Texel(int x, int y) const { return texels[Index(x, y)]; }
    void SetTexel(int x, int y, engine::Color color) { texels[Index(x, y)] = color; }

    bool operator==(const Texture& other) const = default;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * textureWidth + x; }

    int textureWidth;
    int textureHeight;
    std::vector<engine::Color> texels;
};

// A texture read from a sprite's file, or the reason it could not be read.
struct TextureRead {
    std::optional<Texture> texture;
    std::string error;

    static TextureRead Success(Texture texture) { return {std::move(texture), {}}; }
    static TextureRead Failure(std::string error) { return {std::nullopt, std::move(error)}; }
};

// Reads the texture of a sprite. A loader of files refuses one whose header declares more texels a side
// than a picture may have before decoding it (SpriteHeader).
using TextureLoader = std::function<TextureRead(const engine::Sprite& sprite)>;

} // namespace game
