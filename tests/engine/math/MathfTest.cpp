/*
 * Checks the scalar helpers against tables of inputs and results, then steps MoveTowards
 * repeatedly until it equals its target, where an approximate landing would not do.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Mathf;

TEST(MathfTest, LerpClampsItsFactor) {
    struct Case {
        float a, b, t, expected;
    };
    // A factor outside 0 to 1 yields an end point: unclamped, t = 3 between 2 and 6 would give 14.
    const std::vector<Case> cases = {
        {2, 6, 0.25f, 3}, {2, 6, -1, 2}, {2, 6, 3, 6}, {6, 2, 0.5f, 4}, {6, 2, 1.5f, 2},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
}

TEST(MathfTest, MoveTowardsStepsAndLandsExactlyWithoutOvershoot) {
    struct Case {
        float current, target, maxDelta, expected;
    };
    const std::vector<Case> cases = {
        {0, 1, 0.25f, 0.25f}, {0, 1, 2, 1},          {1, 0, 0.25f, 0.75f},
        {0.9f, 1, 0.3f, 1},   {-0.9f, -1, 0.3f, -1}, {5, 5, 1, 5},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);

    // steps that do not divide the distance evenly still end on the target and never pass it
    const float start = 0.123f;
    for (float target : {1.0f, -7.3f, 250.7f}) {
        float value = start;
        // Step sizes cycle through 0.1, 0.8 and 1.5, so three steps cover 2.4 and the longest walk
        // takes about 315. The cap ends a walk that never lands, which the check below reports.
        for (int i = 0; i < 1000 && value != target; ++i) {
            value = Mathf::MoveTowards(value, target, 0.1f + 0.7f * float(i % 3));
            if (target > start)
                EXPECT_LE(value, target);
            else
                EXPECT_GE(value, target);
        }
        EXPECT_EQ(value, target);
    }
}

TEST(MathfTest, ClampAndApproximately) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.4f), 0.4f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);

    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0f + 5e-6f));
    // The tolerance scales with size: a gap of 4e-4 passes at 1000, while 5e-6 fails at 1.
    EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0004f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}
