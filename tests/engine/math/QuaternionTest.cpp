/*
 * Checks quaternion comparison, angle, stepping, interpolation and inversion, mostly with yaws
 * about the y axis whose effect on the forward vector is easy to state. Turns are judged by where
 * they take that vector, since q and its negation move it alike; exact component checks are kept
 * for results that must be the target itself. Several cases repeat with a negated input to show
 * that the sign does not change the rotation found.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using engine::Quaternion;
using engine::Vector3;

namespace {

const Vector3 kUp{0, 1, 0}, kForward{0, 0, 1};

// Flips the sign of the four components, which leaves the rotation alone: turning a vector uses q
// twice, once inverted, so the two signs cancel.
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

// Where yaw by degrees takes the forward vector.
Vector3 YawedForward(float degrees) {
    // A yaw of 90 gives (1, 0, 0) and one of -30 about (-0.5, 0, 0.87), so positive yaw turns from
    // +z towards +x.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), 0, std::cos(radians)};
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Operator == accepts rotations a tenth of a degree apart, so tests that expect a target returned
// unchanged compare the components exactly.
void ExpectSameComponents(Quaternion actual, Quaternion expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
    EXPECT_EQ(actual.w, expected.w);
}

} // namespace

TEST(QuaternionTest, EqualityIsSignedDotAboveThreshold) {
    const Quaternion q = Quaternion::Euler(20, 40, 60);
    EXPECT_TRUE(q == q);
    // a yaw of 0.1 degrees has dot cos(0.05) = 0.9999996; 0.2 degrees has dot 0.9999985
    EXPECT_TRUE(Quaternion::identity() == Quaternion::AngleAxis(0.1f, kUp));
    EXPECT_TRUE(Quaternion::identity() != Quaternion::AngleAxis(0.2f, kUp));
    // the same rotation with the opposite sign has dot -1
    EXPECT_TRUE(q != Negated(q));
}

TEST(QuaternionTest, AngleMeasuresTheShortestTurnAndReadsZeroAtTheThreshold) {
    struct Case {
        Quaternion a, b;
        float expected;
    };
    const Quaternion q = Quaternion::Euler(15, 25, 35);
    // The axis {1, 2, 3} is not unit length, yet the pair must read 50 apart, so AngleAxis has to
    // normalise it. Yaw 270 reads 90 because the shorter way round is 360 - 270.
    const std::vector<Case> cases = {
        {Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 90, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 270, 0), 90},
        {Quaternion::identity(), Quaternion::Euler(0, 180, 0), 180},
        {q, Quaternion::AngleAxis(50, {1, 2, 3}) * q, 50},
        {q, Negated(Quaternion::AngleAxis(50, {1, 2, 3}) * q), 50},
        {q, q, 0},
        {q, Negated(q), 0},
        // |dot| > 0.999999 below about 0.162 degrees apart; just above, a float w near 1 resolves the
        // angle only to a few thousandths of a degree
        {Quaternion::identity(), Quaternion::AngleAxis(0.1f, kUp), 0},
        {Quaternion::identity(), Quaternion::AngleAxis(0.16f, kUp), 0},
        {Quaternion::identity(), Negated(Quaternion::AngleAxis(0.1f, kUp)), 0},
        {Quaternion::identity(), Quaternion::AngleAxis(0.17f, kUp), 0.17f},
        {Quaternion::identity(), Quaternion::AngleAxis(1, kUp), 1},
    };
    for (const Case& c : cases) {
        const float angle = Quaternion::Angle(c.a, c.b);
        // Pairs under the threshold read exactly 0, so they are compared without tolerance; the
        // others carry rounding error.
        if (c.expected == 0)
            EXPECT_EQ(angle, 0.0f);
        else
            EXPECT_NEAR(angle, c.expected, 5e-3f);
    }
}

TEST(QuaternionTest, RotateTowardsStepsByMaxDegreesAlongTheShortestArc) {
    struct Case {
        Quaternion to;
        float maxDegrees;
        float expectedYaw;
    };
    const std::vector<Case> cases = {
        {Quaternion::Euler(0, 90, 0), 30, 30},
        {Quaternion::Euler(0, 90, 0), 0, 0},
        // yaw 270 is 90 the other way round
        {Quaternion::Euler(0, 270, 0), 30, -30},
        // the negated quaternion is the same target
        {Negated(Quaternion::Euler(0, 90, 0)), 30, 30},
        {Quaternion::Euler(0, 2, 0), 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), c.to, c.maxDegrees);
        // Angle has no sign, so the rotated vector shows which way the step went, -30 for yaw 270,
        // and the angle shows how far.
        ExpectNear(step * kForward, YawedForward(c.expectedYaw));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), std::abs(c.expectedYaw), 1e-3f);
    }
}

TEST(QuaternionTest, RotateTowardsReturnsTheTargetItselfWhenWithinReach) {
    const Quaternion from = Quaternion::Euler(10, 20, 30);
    const Quaternion to = Quaternion::AngleAxis(40, {1, 1, 0}) * from;
    // The pair is 40 degrees apart, and 40.5 leaves room for rounding in the measured angle.
    ExpectSameComponents(Quaternion::RotateTowards(from, to, 40.5f), to);
    ExpectSameComponents(Quaternion::RotateTowards(from, to, 1000), to);
    // The result carries the sign of the target passed in, even where the short way is found with
    // the opposite one.
    ExpectSameComponents(Quaternion::RotateTowards(from, Negated(to), 45), Negated(to));
    // the angle reads 0 here, so even a zero step lands on the target
    const Quaternion near = Quaternion::AngleAxis(0.1f, kUp) * from;
    ExpectSameComponents(Quaternion::RotateTowards(from, near, 0), near);

    // repeated steps arrive exactly, as a per-frame turn would
    Quaternion current = Quaternion::identity();
    const Quaternion target = Quaternion::Euler(0, 95, 0);
    // Nine steps reach 90 and the tenth has 5 degrees left, less than its 10, so it returns the
    // target exactly.
    for (int i = 0; i < 10; ++i)
        current = Quaternion::RotateTowards(current, target, 10);
    ExpectSameComponents(current, target);
}

TEST(QuaternionTest, SlerpTurnsAtConstantSpeedAlongTheShortestArc) {
    struct Case {
        Quaternion a, b;
        float t;
        float expectedYaw;
    };
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    // Yaw 300 is -60 the short way, so halfway is -30. The last pair lies 0.5 degrees apart, where
    // the sine of the arc is nearly 0 and dividing by it is delicate.
    const std::vector<Case> cases = {
        {Quaternion::identity(), yaw90, 0.5f, 45},
        {Quaternion::identity(), yaw90, 0.25f, 22.5f},
        {Quaternion::identity(), Negated(yaw90), 0.5f, 45},
        {Negated(Quaternion::identity()), yaw90, 0.5f, 45},
        {Quaternion::identity(), Quaternion::Euler(0, 300, 0), 0.5f, -30},
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 10.5f, 0), 0.5f, 10.25f},
    };
    for (const Case& c : cases) {
        ExpectNear(Quaternion::Slerp(c.a, c.b, c.t) * kForward, YawedForward(c.expectedYaw));
        ExpectNear(Quaternion::SlerpUnclamped(c.a, c.b, c.t) * kForward, YawedForward(c.expectedYaw));
    }
}

TEST(QuaternionTest, SlerpClampsWhileSlerpUnclampedExtrapolates) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    ExpectNear(Quaternion::Slerp(Quaternion::identity(), yaw90, 2) * kForward, YawedForward(90));
    ExpectNear(Quaternion::Slerp(Quaternion::identity(), yaw90, -1) * kForward, YawedForward(0));
    // 1.5 times 90 is 135: the factor carries on past the end instead of stopping at 90 as Slerp
    // does above.
    ExpectNear(Quaternion::SlerpUnclamped(Quaternion::identity(), yaw90, 1.5f) * kForward, YawedForward(135));
    ExpectNear(Quaternion::SlerpUnclamped(Quaternion::identity(), yaw90, -0.5f) * kForward,
               YawedForward(-45));
    // the end of the arc is b itself, even when a had to be flipped to find the short way
    ExpectSameComponents(Quaternion::Slerp(Negated(Quaternion::identity()), yaw90, 1), yaw90);
}

TEST(QuaternionTest, InverseUndoesAndNormalizedRestoresUnitLength) {
    const Quaternion q = Quaternion::Euler(33, -71, 140);
    const Vector3 v{0.3f, -1.2f, 2.5f};
    ExpectNear(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::identity());

    // Tripling the components makes the dot with itself 9 but keeps the direction, so normalising
    // must give back q.
    const Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
    EXPECT_NEAR(Quaternion::Dot(scaled.normalized(), scaled.normalized()), 1.0f, 1e-6f);
    EXPECT_EQ(scaled.normalized(), q);
    // A zero quaternion has no direction to keep, so it normalises to identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}
