/*
 * Checks the seeded generator through its shared static state: a seed fixes the sequence, integer
 * ranges leave out their upper bound, and float ranges stay within both ends. Tests that judge the
 * spread of the numbers seed first, so their counts repeat from run to run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

using engine::Random;

namespace {

// Mixes the three kinds of draw, so one comparison covers a sequence that runs across different
// calls.
std::vector<float> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(float(Random::Range(0, 1000)));
        out.push_back(Random::Range(-1.0f, 1.0f));
        out.push_back(Random::value());
    }
    return out;
}

} // namespace

TEST(RandomTest, SameSeedRepeatsTheSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    EXPECT_NE(Draws(0), Draws(1));
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversEveryValueEvenly) {
    Random::InitState(7);
    std::map<int, int> counts;
    const int draws = 70000;
    for (int i = 0; i < draws; ++i)
        ++counts[Random::Range(-3, 4)];
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts.begin()->first, -3);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (const auto& [value, count] : counts) {
        // 70000 draws over 7 values average 10000, so counts must lie between 9000 and 11000,
        // about ten standard deviations either way.
        EXPECT_GT(count, draws / 7 * 9 / 10) << value;
        EXPECT_LT(count, draws / 7 * 11 / 10) << value;
    }

    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, which does not fit in an int.
        const int wide = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        EXPECT_EQ(Random::Range(10, 11), 10);
    }
}

TEST(RandomTest, EmptyOrReversedIntRangeReturnsMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(-2, -9), -2);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random::InitState(11);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);

        const float r = Random::Range(-0.1f, 0.3f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.3f);
        // Float bounds may come in either order, unlike integer ones, where a reversed range gives
        // the first argument.
        const float reversed = Random::Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
        ASSERT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    }
    // About 20 of 20000 even draws fall below 0.001.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}
