/*
 * Pins the arithmetic of Vector2 and Vector3, partly at compile time and partly at run time. The
 * cases concentrate on edges: vectors too short to have a direction, steps that would pass their
 * target, and conversions between the two types. ExpectNear stands in for equality where a
 * normalisation or a scaling may round.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3>);
// Being evaluated by the compiler, these checks also require Cross, the operators and the named
// vectors to stay constexpr.
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward(), "right-handed");
static_assert(Vector3{1, 2, 3} * 2 - Vector3::one() == Vector3{1, 3, 5});

TEST(VectorTest, TinyVectorsNormaliseToZero) {
    // The limit applies to the length of the whole vector, not to each component: three components
    // of 6e-6 are each under 1e-5, yet together they are long enough to normalise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(5e-6f, 5e-6f, 5e-6f).normalized(), Vector3::zero()); // length 0.87e-5
    EXPECT_NE(Vector3(6e-6f, 6e-6f, 6e-6f).normalized(), Vector3::zero()); // length 1.04e-5
    EXPECT_EQ(Vector2(0, 9e-6f).normalized(), Vector2::zero());
    ExpectNear(Vector3(0, 2e-5f, 0).normalized(), Vector3::up());
    ExpectNear(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    Vector2 v{0, -5};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
}

TEST(VectorTest, LerpClampsButLerpUnclampedDoesNot) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{2, 4, -6};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, -3));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(4, 8, -12));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, 7), Vector2(2, 2));
}

TEST(VectorTest, MoveTowardsAndClampMagnitudeNeverOvershoot) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // The target is 1.41 away and the step is 3, so the result is the target itself.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 1, 0}, 3), Vector3(1, 1, 0));
    // With no distance left there is no direction to step in; a division by that distance would
    // give NaN and fail the comparison.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 0}, 1), Vector2(0, 0));
    // The length is 50, so the vector is scaled by 5/50.
    ExpectNear(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4});
    EXPECT_EQ(Vector3::ClampMagnitude({1, 1, 1}, 5), Vector3(1, 1, 1));
}

TEST(VectorTest, AnglesAreInDegrees) {
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::left()), 180, 1e-4f);
    EXPECT_NEAR(Vector3::Angle({1, 1, 0}, {1, 0, 0}), 45, 1e-4f);
    // A zero vector has no direction, and the angle is defined as 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0);
    // Counter-clockwise is positive, so swapping the arguments flips the sign.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
}

TEST(VectorTest, MagnitudeDotAndDistance) {
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7);
    EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 0, -1}), Vector3(2, 0, -3));
    EXPECT_EQ(-Vector2(1, -2), Vector2(-1, 2));
    EXPECT_EQ(Vector2(3, 6) / 3, Vector2(1, 2));
}

TEST(VectorTest, ConversionsAddOrDropZ) {
    // Copy initialisation compiles only while the conversions are implicit, so making them
    // explicit breaks this test.
    const Vector3 lifted = Vector2{1, 2};
    EXPECT_EQ(lifted, Vector3(1, 2, 0));
    const Vector2 flat = Vector3{1, 2, 3};
    EXPECT_EQ(flat, Vector2(1, 2));
}

} // namespace
