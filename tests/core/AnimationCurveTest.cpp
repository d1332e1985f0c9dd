/*
 * Builds keyframe curves and compares sampled values with numbers worked out by hand. Keys go in
 * through AddKey in any order, and Evaluate blends the two keys around a time with a cubic
 * Hermite. A key's four numbers are its time, value, in tangent and out tangent, so swapping the
 * last two changes the expected results.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "platform/core/AnimationCurve.h"

namespace {

AnimationCurve CurveOf(std::initializer_list<Keyframe> keys) {
    AnimationCurve curve;
    for (const Keyframe& key : keys) {
        curve.AddKey(key);
    }
    return curve;
}

TEST(AnimationCurveTest, EmptyCurveIsZeroAndASingleKeyIsConstant) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
    const AnimationCurve single = CurveOf({{2, 7, 5, 5}});
    for (const float t : {-10.0f, 2.0f, 3.0f, 100.0f}) {
        EXPECT_EQ(single.Evaluate(t), 7) << t;
    }
}

TEST(AnimationCurveTest, HermiteUsesTheTangentsScaledByTheSegment) {
    // Segment 0..2 from 0 to 1, out tangent 1, in tangent 0. At s = 0.5:
    // h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125; span 2.
    // 0.5 * 0 + 0.125 * 2 * 1 + 0.5 * 1 - 0.125 * 2 * 0 = 0.75.
    const AnimationCurve curve = CurveOf({{0, 0, 0, 1}, {2, 1, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0.75f);
    // s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625: 0.28125 + 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.4375f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
}

TEST(AnimationCurveTest, LinearTangentsGiveAStraightLine) {
    // A rise of 1 over a span of 1 is a slope of 1. With both tangents equal to it the cubic
    // reduces to value = t.
    const AnimationCurve line = CurveOf({{0, 0, 1, 1}, {1, 1, 1, 1}});
    for (const float t : {0.1f, 0.3f, 0.5f, 0.9f}) {
        EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
    }
}

TEST(AnimationCurveTest, ClampsToTheEndValuesOutsideTheKeys) {
    // Extrapolating slopes of 10 and -10 would leave 3 and 5 at once, so exact results show that
    // tangents play no part outside the keys.
    const AnimationCurve curve = CurveOf({{1, 3, 10, 10}, {2, 5, -10, -10}});
    EXPECT_EQ(curve.Evaluate(0), 3);
    EXPECT_EQ(curve.Evaluate(-1e9f), 3);
    EXPECT_EQ(curve.Evaluate(2.5f), 5);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), 5);
    // NaN fails every ordered comparison, so it needs a settled outcome: the first key's value.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
}

TEST(AnimationCurveTest, KeysStaySortedAndPickTheirSegment) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed: time 0 goes in front of time 2, then time 1
    // between them. A second key at time 1 is refused with -1 and the stored value stays 10.
    EXPECT_EQ(curve.AddKey({2, 20, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({1, 99, 0, 0}), -1);
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.keys()[1].value, 10);
    EXPECT_EQ(curve.keys()[2].time, 2);
    // Flat tangents: each segment eases between its own two keys.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 15);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
}

} // namespace
