/*
 * Pins down which pitch and yaw pairs are accepted as targets, edge by edge, and how the message
 * for a bad list is worded.
 */
#include "game/gameplay/TargetAngles.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Vector2;
using game::IsInReadBackForm;
using game::ValidateTargetAngles;

TEST(TargetAngles, OnlyTheFormInWhichAnglesReadBackIsAccepted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 angles;
        bool valid;
    };
    // Pitch may be exactly 90 or 270, but 360 is out for both angles. NaN fails each comparison,
    // so a test that only looked for values outside the range would let it in.
    const Case cases[] = {
        {{0, 0}, true},       {{90, 0}, true},       {{270, 0}, true},  {{359.5f, 359.5f}, true},
        {{90.01f, 0}, false}, {{269.99f, 0}, false}, {{360, 0}, false}, {{-10, 0}, false},
        {{0, 360}, false},    {{0, -0.5f}, false},   {{nan, 0}, false}, {{0, nan}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInReadBackForm(c.angles), c.valid) << c.angles.x << ", " << c.angles.y;
    }
}

TEST(TargetAngles, TheErrorNamesTheFirstBadEntry) {
    EXPECT_EQ(ValidateTargetAngles({}), "");
    EXPECT_EQ(ValidateTargetAngles({{0, 0}, {350, 180}}), "");
    // Entries 1 and 2 are both bad, but the message stops at the first.
    EXPECT_EQ(ValidateTargetAngles({{0, 0}, {-10, 5}, {0, 400}}),
              "targetAngles[1] = (-10, 5) is not in read-back form: pitch must be in [0, 90] or [270, 360) "
              "and yaw in [0, 360)");
}
