#pragma once

namespace engine {

// A rectangle in drawing pixels: the origin at the top-left corner of the screen, y down.
struct PixelRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float right() const { return left + width; }
    float bottom() const { return top + height; }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace engine
