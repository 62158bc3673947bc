#pragma once

#include "engine/math/Mathf.h"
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
    bool empty() const { return width <= 0 || height <= 0; }

    // The area both cover; empty, with no size, when they do not overlap.
    static Rect Intersection(const Rect& a, const Rect& b) {
        const float left = Mathf::Max(a.x, b.x);
        const float bottom = Mathf::Max(a.y, b.y);
        return {left, bottom, Mathf::Max(0.0f, Mathf::Min(a.xMax(), b.xMax()) - left),
                Mathf::Max(0.0f, Mathf::Min(a.yMax(), b.yMax()) - bottom)};
    }
};

} // namespace engine
