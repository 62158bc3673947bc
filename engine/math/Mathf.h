#pragma once

#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers on 32-bit floats. Angles are in degrees unless a name says otherwise.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    // Vectors and colours compare equal when the sum of squared component differences is below this
    // (1e-10 rounded down to the float just beneath it).
    static constexpr float EqualitySqrEpsilon = 9.9999994e-11f;

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
    static float Sqrt(float v) { return std::sqrt(v); }

    static constexpr float Clamp(float v, float min, float max) {
        return v < min ? min : (v > max ? max : v);
    }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    // t is clamped, so the result always lies between a and b.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

    // Steps from current towards target by at most maxDelta and lands exactly on target when it is
    // within reach, so repeated calls never overshoot.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        const float delta = target - current;
        if (Abs(delta) <= maxDelta)
            return target;
        return delta > 0.0f ? current + maxDelta : current - maxDelta;
    }

    // Equal to within a millionth of the larger magnitude; the floor keeps values near zero comparable.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::min() * 8.0f);
    }
};

} // namespace engine
