#pragma once

#include "engine/math/Mathf.h"

namespace engine {

// RGBA with components nominally in [0, 1]; a is opacity.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }

    // Tolerant equality over all four components: see Mathf::EqualitySqrEpsilon.
    constexpr bool operator==(Color o) const {
        const float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        return dr * dr + dg * dg + db * db + da * da < Mathf::EqualitySqrEpsilon;
    }
    constexpr bool operator!=(Color o) const { return !(*this == o); }
};

} // namespace engine
