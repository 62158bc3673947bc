#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z: axis times sin(angle / 2), w: cos(angle / 2)).
//
// Conventions: left-handed space (x right, y up, z away from the viewer), angles in degrees. A positive
// angle about an axis turns clockwise when seen from the axis's positive end looking back at the origin:
// a yaw of +90 turns forward (+z) into right (+x), a pitch of +90 turns forward into down (-y) and a roll
// of +90 turns right into up (+y).
//
// Euler angles (x = pitch, y = yaw, z = roll) apply roll first, then pitch, then yaw, all about the fixed
// world axes: Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Rotation by degrees about axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees);

    // The Euler angles that rebuild this rotation through Euler(): pitch within [-90, 90] and every value
    // reported in [0, 360), so a pitch of -10 reads 350. At pitch +-90 yaw and roll turn about the same
    // axis; the whole turn is then reported as yaw and roll reads 0.
    Vector3 eulerAngles() const;

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // The reverse rotation of a unit quaternion (its conjugate).
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    // Unit quaternion for the same rotation; the identity when the length is too small to normalise.
    // Inline, like the products below: a frame turns thousands of pixels through them.
    Quaternion normalized() const {
        const float length = Mathf::Sqrt(Dot(*this, *this));
        if (length < 1e-6f)
            return identity();
        return {x / length, y / length, z / length, w / length};
    }

    // Angle in degrees between two rotations: 2 * acos(min(|dot|, 1)), and exactly 0 when |dot| > 0.999999
    // (closer than about 0.16 degrees), so nearly identical rotations read no angle apart.
    static float Angle(Quaternion a, Quaternion b);

    // Turns from towards to along the shortest arc by at most maxDegreesDelta. Returns to itself once it is
    // within reach or the angle between them reads 0, so a per-frame turn arrives exactly.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Constant-speed interpolation along the shortest arc; q and -q are the same rotation, so the arc
    // ends exactly on b whichever sign a has. Slerp clamps t to [0, 1]; SlerpUnclamped extrapolates.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    // Composition: (a * b) applies b first, then a. To turn an object about world axes, multiply on the
    // left (increment * rotation); multiplying on the right turns it about its own axes.
    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v; the quaternion must be unit. v + 2w (u x v) + 2 u x (u x v) with u the vector part: q v
    // q^-1.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    // True when the dot product exceeds 0.999999. The test is signed: q and -q are the same rotation but
    // do not compare equal (Angle between them still reads 0).
    constexpr bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
    constexpr bool operator!=(Quaternion o) const { return !(*this == o); }
};

} // namespace engine
