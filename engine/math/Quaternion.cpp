#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Conversions, Euler decomposition and slerp run in double: their results are stored as floats, but
// the intermediate trigonometry would otherwise lose several digits near the poles and at small angles.
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Below this cosine of the pitch, yaw and roll turn about one axis and can no longer be told apart. It is
// well above the noise of a float quaternion at pitch +-90 and well below the smallest pitch step that
// survives a float round trip.
constexpr double kGimbalCosine = 1e-6;

// Brings an angle in degrees into [0, 360). The check runs after rounding to float, where a tiny negative
// angle plus 360 rounds up to exactly 360.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    if (result >= 360.0f || result == 0.0f)
        return 0.0f;
    return result;
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const double length =
        std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length <= 0.0)
        return identity();
    const double half = degrees * kDeg2Rad * 0.5;
    const double s = std::sin(half) / length;
    return {float(axis.x * s), float(axis.y * s), float(axis.z * s), float(std::cos(half))};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // Qy(y) * Qx(x) * Qz(z), expanded.
    return {float(cy * sx * cz + sy * cx * sz), float(sy * cx * cz - cy * sx * sz),
            float(cy * cx * sz - sy * sx * cz), float(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 Quaternion::eulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
    if (norm <= 0.0)
        return Vector3::zero();
    const double s = 2.0 / norm;

    // The rotation matrix R = Ry(yaw) * Rx(pitch) * Rz(roll); only the entries the decomposition reads.
    // With c = cos, s = sin: m12 = -s(pitch), m02 = s(yaw) c(pitch), m22 = c(yaw) c(pitch),
    // m10 = c(pitch) s(roll), m11 = c(pitch) c(roll).
    const double m12 = s * (qy * qz - qw * qx);
    const double m02 = s * (qx * qz + qw * qy);
    const double m22 = 1.0 - s * (qx * qx + qy * qy);
    const double m10 = s * (qx * qy + qw * qz);
    const double m11 = 1.0 - s * (qx * qx + qz * qz);

    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    double pitch, yaw, roll;
    if (cosPitch > kGimbalCosine) {
        pitch = std::atan2(-m12, cosPitch);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Row 0 then holds the combined turn: (cos, sin) of yaw - roll at pitch +90, of yaw + roll
        // (with the sine negated) at pitch -90.
        const double m00 = 1.0 - s * (qy * qy + qz * qz);
        const double m01 = s * (qx * qy - qw * qz);
        const bool up = -m12 > 0.0;
        pitch = up ? 0.5 * 3.14159265358979323846 : -0.5 * 3.14159265358979323846;
        yaw = up ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        roll = 0.0;
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The threshold is judged on the float dot product, exactly as operator== does; the angle itself comes
    // from the double one, since acos loses most of its precision near 1.
    if (Mathf::Abs(Dot(a, b)) > 0.999999f)
        return 0.0f;
    const double dot = double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w;
    return float(2.0 * std::acos(std::min(std::abs(dot), 1.0)) * kRad2Deg);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    const float t = maxDegreesDelta / angle;
    if (t >= 1.0f)
        return to;
    return SlerpUnclamped(from, to, t);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    const double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    // Flipping a rather than b keeps the end of the arc exactly on b.
    if (ax * bx + ay * by + az * bz + aw * bw < 0.0) {
        ax = -ax;
        ay = -ay;
        az = -az;
        aw = -aw;
    }
    // The arc between the two points on the unit sphere, from chord lengths: accurate at any angle.
    const double dx = ax - bx, dy = ay - by, dz = az - bz, dw = aw - bw;
    const double sx = ax + bx, sy = ay + by, sz = az + bz, sw = aw + bw;
    const double theta = 2.0 * std::atan2(std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw),
                                          std::sqrt(sx * sx + sy * sy + sz * sz + sw * sw));
    const double sinTheta = std::sin(theta);
    if (sinTheta < 1e-12) {
        const double rx = ax + (bx - ax) * t, ry = ay + (by - ay) * t;
        const double rz = az + (bz - az) * t, rw = aw + (bw - aw) * t;
        const double length = std::sqrt(rx * rx + ry * ry + rz * rz + rw * rw);
        return {float(rx / length), float(ry / length), float(rz / length), float(rw / length)};
    }
    const double wa = std::sin((1.0 - t) * theta) / sinTheta;
    const double wb = std::sin(t * theta) / sinTheta;
    return {float(wa * ax + wb * bx), float(wa * ay + wb * by), float(wa * az + wb * bz),
            float(wa * aw + wb * bw)};
}

} // namespace engine
