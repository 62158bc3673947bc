#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Rotation matrices written out independently of the quaternion code: the textbook forms, which in these
// left-handed coordinates turn clockwise seen from the axis's positive end.
struct Mat3 {
    double m[3][3];

    static Mat3 Rx(double degrees) {
        const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
        return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    }
    static Mat3 Ry(double degrees) {
        const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
        return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    }
    static Mat3 Rz(double degrees) {
        const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
        return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
    }
    Mat3 operator*(const Mat3& o) const {
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r.m[i][j] += m[i][k] * o.m[k][j];
        return r;
    }
    Vector3 operator*(Vector3 v) const {
        return {float(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z),
                float(m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z),
                float(m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z)};
    }
};

const Vector3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

} // namespace

// Expected results worked out by hand from the rules: yaw +90 turns forward into right, pitch +90 turns up
// into forward and forward into down, roll +90 turns right into up; compound cases apply roll, then
// pitch, then yaw one step at a time.
TEST(MathConventionsTest, EulerRotatesBasisVectorsAsTheRulesDescribe) {
    struct Case {
        Vector3 euler, input, expected;
    };
    const std::vector<Case> cases = {
        {{0, 90, 0}, kForward, {1, 0, 0}},
        {{0, 90, 0}, kRight, {0, 0, -1}},
        {{0, -90, 0}, kForward, {-1, 0, 0}},
        {{0, 180, 0}, kForward, {0, 0, -1}},
        {{90, 0, 0}, kForward, {0, -1, 0}},
        {{90, 0, 0}, kUp, {0, 0, 1}},
        {{-90, 0, 0}, kForward, {0, 1, 0}},
        {{0, 0, 90}, kRight, {0, 1, 0}},
        {{0, 0, 90}, kUp, {-1, 0, 0}},
        {{0, 0, 90}, kForward, {0, 0, 1}},
        // pitch tips forward down, then yaw leaves the down vector alone
        {{90, 90, 0}, kForward, {0, -1, 0}},
        {{90, 90, 0}, kRight, {0, 0, -1}},
        // roll turns right into up, yaw leaves it there
        {{0, 90, 90}, kRight, {0, 1, 0}},
        // roll: right -> up, pitch: up -> forward, yaw: forward -> right
        {{90, 90, 90}, kRight, {1, 0, 0}},
        // roll: up -> left, pitch leaves left, yaw: left -> forward
        {{90, 90, 90}, kUp, {0, 0, 1}},
        {{0, 30, 0}, kForward, {0.5f, 0, std::sqrt(3.0f) / 2}},
    };
    for (const Case& c : cases) {
        const Vector3 actual = Quaternion::Euler(c.euler) * c.input;
        ExpectNear(actual, c.expected, "Euler rotation of a basis vector");
    }
}

TEST(MathConventionsTest, AngleAxisIsHalfAngleSineTimesAxisAndCosine) {
    const Quaternion q = Quaternion::AngleAxis(120, {0, 0, 2});
    EXPECT_NEAR(q.x, 0, 1e-7f);
    EXPECT_NEAR(q.y, 0, 1e-7f);
    EXPECT_NEAR(q.z, std::sqrt(3.0f) / 2, 1e-7f);
    EXPECT_NEAR(q.w, 0.5f, 1e-7f);
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(MathConventionsTest, EulerComposesRollThenPitchThenYawAboutFixedAxes) {
    const std::vector<Vector3> angles = {{10, 20, 30}, {-35, 140, 75}, {80, -60, 200}, {45, 45, 45}};
    const std::vector<Vector3> probes = {kRight, kUp, kForward, {0.3f, -0.8f, 0.5f}};
    for (Vector3 e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        const Quaternion product = Quaternion::AngleAxis(e.y, kUp) * Quaternion::AngleAxis(e.x, kRight) *
                                   Quaternion::AngleAxis(e.z, kForward);
        EXPECT_EQ(q, product);
        EXPECT_EQ(q, Quaternion::Euler(e.x, e.y, e.z));
        const Mat3 m = Mat3::Ry(e.y) * Mat3::Rx(e.x) * Mat3::Rz(e.z);
        for (Vector3 v : probes)
            ExpectNear(q * v, m * v, "Euler against Ry * Rx * Rz");
    }
}

TEST(MathConventionsTest, CompositionAppliesTheRightOperandFirst) {
    const Quaternion yaw = Quaternion::AngleAxis(90, kUp);
    const Quaternion pitch = Quaternion::AngleAxis(90, kRight);
    const Vector3 v{0.2f, 0.7f, -0.4f};
    ExpectNear((yaw * pitch) * v, yaw * (pitch * v), "(a * b) * v == a * (b * v)");
    // pitch first tips forward to down, which yaw leaves alone; yaw first turns it to right, which pitch
    // leaves alone
    ExpectNear((yaw * pitch) * kForward, {0, -1, 0}, "pitch, then yaw");
    ExpectNear((pitch * yaw) * kForward, {1, 0, 0}, "yaw, then pitch");
}

TEST(MathConventionsTest, EulerAnglesReadBackInZeroTo360WithPitchWithin90) {
    struct Case {
        Vector3 input, expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{0, 370, -370}, {0, 10, 350}},
        {{45, 180, 90}, {45, 180, 90}},
        // pitch beyond 90 is the same rotation as 80 with yaw and roll turned half round
        {{100, 0, 0}, {80, 180, 180}},
    };
    for (const Case& c : cases) {
        const Vector3 read = Quaternion::Euler(c.input).eulerAngles();
        ExpectNear(read, c.expected, "eulerAngles", 1e-3f);
    }
}

TEST(MathConventionsTest, EulerAnglesNeverReadExactly360) {
    const std::vector<Vector3> tiny = {
        {-1e-5f, 0, 0}, {0, -1e-6f, 0}, {0, 0, -1e-7f}, {-2e-6f, -3e-6f, -4e-6f}};
    for (Vector3 e : tiny) {
        const Vector3 read = Quaternion::Euler(e).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
        }
    }
}

TEST(MathConventionsTest, EulerAnglesRebuildTheRotationOverAGridOfAngles) {
    for (int x = -180; x <= 180; x += 30)
        for (int y = -180; y <= 360; y += 45)
            for (int z = -180; z <= 360; z += 40) {
                const Quaternion q = Quaternion::Euler(float(x), float(y), float(z));
                const Vector3 read = q.eulerAngles();
                EXPECT_TRUE(read.x <= 90.0f || read.x >= 270.0f) << x << " " << y << " " << z;
                const Quaternion rebuilt = Quaternion::Euler(read);
                for (Vector3 v : {kRight, kUp, kForward})
                    ExpectNear(rebuilt * v, q * v, "rebuilt from eulerAngles", 1e-4f);
            }
}

TEST(MathConventionsTest, GimbalLockReportsTheWholeTurnAsYaw) {
    struct Case {
        Quaternion q;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {Quaternion::Euler(90, 30, 0), {90, 30, 0}},
        // at pitch +90 roll undoes yaw: the turn is yaw - roll
        {Quaternion::Euler(90, 30, 20), {90, 10, 0}},
        // at pitch -90 they add up
        {Quaternion::Euler(-90, 30, 20), {270, 50, 0}},
        // a float product carries rounding noise off the exact pole
        {Quaternion::AngleAxis(30, kUp) * Quaternion::AngleAxis(90, kRight), {90, 30, 0}},
        {Quaternion::AngleAxis(20, kUp) * Quaternion::AngleAxis(-90, kRight) *
             Quaternion::AngleAxis(-40, kForward),
         {270, 340, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 read = c.q.eulerAngles();
        ExpectNear(read, c.expected, "gimbal read-back", 1e-3f);
        EXPECT_EQ(read.z, 0.0f);
        for (Vector3 v : {kRight, kUp, kForward})
            ExpectNear(Quaternion::Euler(read) * v, c.q * v, "gimbal rebuild", 1e-4f);
    }
}

// Multiplying an increment on the left turns about world axes; on the right, about the object's own axes.
TEST(MathConventionsTest, WorldIncrementTurnsAboutFixedAxes) {
    const Quaternion current = Quaternion::Euler(0, 90, 0);
    const Quaternion increment = Quaternion::Euler(10, 0, 0);
    const Quaternion world = increment * current;
    const Quaternion local = current * increment;
    const float s = std::sin(10 * std::numbers::pi_v<float> / 180),
                c = std::cos(10 * std::numbers::pi_v<float> / 180);

    EXPECT_NE(world, local);
    // current points forward along +x, the world pitch axis, so it stays put; up tips toward +z
    ExpectNear(world * kForward, {1, 0, 0}, "world forward");
    ExpectNear(world * kUp, {0, c, s}, "world up");
    // the local pitch tips the object's own nose down before the yaw carries it round
    ExpectNear(local * kForward, {c, -s, 0}, "local forward");
    ExpectNear(local * kUp, {s, c, 0}, "local up");

    for (Vector3 v : {kRight, kUp, kForward, Vector3{0.6f, -0.2f, 0.4f}})
        ExpectNear(world * v, Mat3::Rx(10) * (current * v), "world increment is Rx after current");
}
