/*
 * A two-component float vector passed and returned by value; length, distance and equality all
 * build on sqrMagnitude.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
    // Skips the square root, so unlike magnitude it can be constexpr: (3, 4) gives 25 here and 5
    // there.
    constexpr float sqrMagnitude() const { return x * x + y * y; }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

    // Tolerant equality: see Mathf::EqualitySqrEpsilon.
    constexpr bool operator==(Vector2 o) const {
        // A gap of 1e-6 in x squares to 1e-12 and counts as equal; 1e-4 squares to 1e-8 and does
        // not.
        return (*this - o).sqrMagnitude() < Mathf::EqualitySqrEpsilon;
    }
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }
};

} // namespace engine
