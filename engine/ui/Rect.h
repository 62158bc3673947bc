#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }
};

} // namespace engine
