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

struct TextureSize {
    int width = 0;
    int height = 0;
};

// A texture read from a sprite's file; or, for an image with more texels than the loader was asked to read,
// only its size, its texels left unread; or the reason it could not be read.
struct TextureRead {
    std::optional<Texture> texture;
    std::string error;
    std::optional<TextureSize> tooLarge;

    static TextureRead Success(Texture texture) { return {std::move(texture), {}, std::nullopt}; }
    static TextureRead Failure(std::string error) { return {std::nullopt, std::move(error), std::nullopt}; }
    static TextureRead TooLarge(TextureSize size) { return {std::nullopt, {}, size}; }
};

// Reads the texture of a sprite, reading no texels of an image with more than maxTexels of them.
using TextureLoader = std::function<TextureRead(const engine::Sprite& sprite, int maxTexels)>;

} // namespace game
