/*
 * Checks equality, products, lengths and indexing of the vector types, and equality of colours.
 * Offsets sit just inside and just outside the threshold to pin it down. EXPECT_EQ on these types
 * calls the same tolerant ==, so the other tests accept tiny rounding differences.
 */
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Equality compares the sum of squared differences with 1e-10: a difference of 0.99e-5 in one component
// is equal, 1.01e-5 is not, and differences spread over several components add up.
TEST(VectorTest, EqualityThresholdIsOnTheSumOfSquaredDifferences) {
    struct Case {
        Vector3 offset;
        bool equal;
    };
    // 0.6e-5 in three components sums to 1.08e-10 and is unequal; 0.5e-5 sums to 0.75e-10 and is
    // equal.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true},
        {{0.99e-5f, 0, 0}, true},
        {{1.01e-5f, 0, 0}, false},
        {{0, -0.99e-5f, 0}, true},
        {{0, 0, -1.01e-5f}, false},
        {{0.6e-5f, 0.6e-5f, 0.6e-5f}, false},
        {{0.5e-5f, 0.5e-5f, 0.5e-5f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector3::zero() == c.offset, c.equal)
            << c.offset.x << " " << c.offset.y << " " << c.offset.z;
        EXPECT_EQ(c.offset != Vector3::zero(), !c.equal);
    }

    EXPECT_TRUE(Vector2(0, 0) == Vector2(0.99e-5f, 0));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(0, 1.01e-5f));
    // Two squares of 0.7e-5 sum to 0.98e-10, two of 0.8e-5 to 1.28e-10.
    EXPECT_TRUE(Vector2(0, 0) == Vector2(0.7e-5f, 0.7e-5f));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(0.8e-5f, 0.8e-5f));
    EXPECT_TRUE(Vector2(0, 0) != Vector2(0.8e-5f, 0.8e-5f));
}

TEST(VectorTest, ProductsFollowTheAxisOrder) {
    const Vector3 right = Vector3::right(), up = Vector3::up(), forward = Vector3::forward();
    // Swapping the arguments of a cross product would give the opposite axis, so these pin the
    // order.
    EXPECT_EQ(Vector3::Cross(right, up), forward);
    EXPECT_EQ(Vector3::Cross(up, forward), right);
    EXPECT_EQ(Vector3::Cross(forward, right), up);
    EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12);
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, -5, 6)), Vector3(4, -10, 18));
}

TEST(VectorTest, LengthsAndIndexing) {
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7);
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7);
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    // A vector this short gives zero, not a unit vector along x.
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());

    Vector3 v{1, 2, 3};
    v[1] = 9;
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 9);
    EXPECT_EQ(v[2], 3);
    // v is now (1, 9, 3), and negating, doubling and dividing by 4 leaves minus half of it.
    EXPECT_EQ(-v * 2 / 4, Vector3(-0.5f, -4.5f, -1.5f));
}

TEST(ColorTest, EqualityCoversAllFourComponents) {
    // The three-argument colour has alpha 1, so the pair differs in alpha alone.
    EXPECT_TRUE(Color(0.2f, 0.4f, 0.6f) == Color(0.2f, 0.4f, 0.6f, 1 - 0.99e-5f));
    EXPECT_FALSE(Color(0.2f, 0.4f, 0.6f) == Color(0.2f, 0.4f, 0.6f, 1 - 1.01e-5f));
    // Four squares of 0.49e-5 sum to 0.96e-10, four of 0.51e-5 to 1.04e-10.
    EXPECT_TRUE(Color::clear() == Color(0.49e-5f, 0.49e-5f, 0.49e-5f, 0.49e-5f));
    EXPECT_FALSE(Color::clear() == Color(0.51e-5f, 0.51e-5f, 0.51e-5f, 0.51e-5f));
    EXPECT_TRUE(Color::clear() != Color::black());
    EXPECT_EQ(Color::black().a, 1.0f);
    EXPECT_EQ(Color::white(), Color(1, 1, 1));
}
