/*
 * Checks scalar helpers for rounding, interpolation, wrapping and comparison, mostly at the values
 * where implementations tend to differ: halves, negative input, empty ranges, out-of-range factors
 * and non-finite numbers. Each call stands alone, with no state between tests. Results that should
 * be exact use EXPECT_EQ, and computed ones allow float rounding.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Mathf.h"

namespace {

struct RoundCase {
    float input;
    float expected;
};

TEST(MathfTest, RoundSendsHalvesToTheEvenNeighbour) {
    // 2.5 lies midway between 2 and 3 and goes to 2, while 3.5 goes to 4. For -0.5 a negative zero
    // would also pass, since it compares equal to 0.
    const RoundCase cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},    {-0.5f, 0}, {-1.5f, -2},
                               {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {7, 7},     {1e9f, 1e9f}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(Mathf::Round(c.input), c.expected) << c.input;
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
    }
}

TEST(MathfTest, IntegerConversionsRoundTheWayTheirNameSays) {
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // Ceiling moves towards positive infinity, so -1.99 becomes -1. Floor of -0.5 is -1, where a
    // plain cast would give 0.
    EXPECT_EQ(Mathf::CeilToInt(-1.99f), -1);
    EXPECT_EQ(Mathf::CeilToInt(3), 3);
    EXPECT_EQ(Mathf::CeilToInt(0.0001f), 1);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.99f), 2);
}

TEST(MathfTest, IntegerConversionsSaturateInsteadOfOverflowing) {
    // Casting a float outside the int range is undefined in C++, so the limits must be applied
    // before the cast. NaN has no nearest limit and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, InverseLerpIsClampedAndZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // Reversed ends work too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 0), 0);
    // Equal ends would mean dividing by zero, so the answer is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 9), 0);
}

TEST(MathfTest, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, -1), 0);
}

TEST(MathfTest, MixedIntegerAndFloatArgumentsUseFloat) {
    // Working in the type of the integer bounds would cut 0.25 down to 0.
    EXPECT_FLOAT_EQ(Mathf::Clamp(1.5f, 0, 1), 1);
    EXPECT_FLOAT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Min(2, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Max(2, 1.5f), 2);
    EXPECT_EQ(Mathf::Max({3, 9, -2}), 9);
    EXPECT_FLOAT_EQ(Mathf::Min({3.5f, -9.25f, 2.0f}), -9.25f);
    // An empty list has no largest element and yields 0. The list type is spelled out because bare
    // braces give the compiler nothing to deduce from.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(MathfTest, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-3), -1);
    EXPECT_EQ(Mathf::Sign(2), 1);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // Only 1 is left of a step of 3, so the result is the target itself and not 12.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}

TEST(MathfTest, RepeatAndPingPongWrapIntoTheirRange) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 5), 2);
    // A plain remainder would keep the sign and give -1; wrapping adds one length and gives 4.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 5), 4);
    // With length 2 the full cycle is 4: at 3 the value is on its way back, 4 - 3 = 1, and at 5 it
    // is rising again, 5 - 4 = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1, 2), 1);
}

struct AngleCase {
    float current;
    float target;
    float delta;
};

TEST(MathfTest, DeltaAngleTakesTheShortWayRound) {
    // From 350 to 10 the plain difference is -340, and adding a full turn gives 20. An exact half
    // turn keeps its positive sign.
    const AngleCase cases[] = {{10, 30, 20},  {350, 10, 20},    {10, 350, -20},
                               {0, 180, 180}, {-170, 170, -20}, {0, 720, 0}};
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The result is not wrapped: 350 + 0.5 * 20 = 360. A factor of 2 is clamped to 1, which gives
    // 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 2), 370, 1e-4f);
}

TEST(MathfTest, SmoothStepEasesAtBothEnds) {
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the way, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
}

TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.5 passes at a million while 0.001 fails at 1, because the tolerance grows with
    // the values. Near zero it shrinks to almost nothing.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0, 0));
    EXPECT_FALSE(Mathf::Approximately(0, 1e-6f));
}

} // namespace
