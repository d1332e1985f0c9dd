/*
 * Exercises a random generator whose state is shared by all calls, so a test that needs repeatable
 * results calls InitState first and every draw moves the sequence on. The tests cover three
 * things: equal seeds repeat exactly, values stay within their bounds, and they spread evenly.
 * Because the seeds are fixed, the statistical checks give the same result on each run and their
 * tolerances only need to fit a sound generator.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace {

// Mixes the kinds of draw, so the comparison also notices if one kind takes a different amount of
// random numbers from run to run.
std::vector<float> MixedDraws() {
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(-100, 100)));
        draws.push_back(Random::Range(-2.5f, 7.0f));
        draws.push_back(Random::Value());
        const Vector2 point = Random::InsideUnitCircle();
        draws.push_back(point.x);
        draws.push_back(point.y);
    }
    return draws;
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random::InitState(2024);
    const std::vector<float> first = MixedDraws();
    Random::InitState(2024);
    // The floats are compared exactly: an equal seed must give equal bits, not just close values.
    EXPECT_EQ(MixedDraws(), first);
    Random::InitState(2025);
    EXPECT_NE(MixedDraws(), first);
}

// Replays depend on these exact numbers on every machine; they follow the published
// xoshiro128** algorithm over our splitmix32 seeding.
TEST(RandomTest, SeedGivesKnownDraws) {
    Random::InitState(12345);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{57, 62, 92, 22, 13, 35, 15, 10}));
}

// The expected bounds are listed apart from the arguments, because which end is included depends
// on the order of the arguments.
struct IntRangeCase {
    int min;
    int max;
    int lowest;  // smallest value that may come out
    int highest; // largest value that may come out
};

class RandomIntRangeTest : public testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInBoundsAndReachesEveryValue) {
    const IntRangeCase range = GetParam();
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int value = Random::Range(range.min, range.max);
        ASSERT_GE(value, range.lowest);
        ASSERT_LE(value, range.highest);
        seen.insert(value);
    }
    // The bounds were checked on every draw, so as many distinct values as the range holds means
    // that none was missed. For 0 to 10 that is 9 - 0 + 1 = 10.
    EXPECT_EQ(static_cast<int>(seen.size()), range.highest - range.lowest + 1);
}

INSTANTIATE_TEST_SUITE_P(RandomIntRanges, RandomIntRangeTest,
                         testing::Values(IntRangeCase{0, 10, 0, 9}, IntRangeCase{-5, 5, -5, 4},
                                         IntRangeCase{3, 4, 3, 3}, IntRangeCase{-7, -3, -7, -4},
                                         // Reversed ends keep their roles: min in, max out.
                                         IntRangeCase{5, 2, 3, 5}, IntRangeCase{0, -3, -2, 0}));

TEST(RandomTest, IntRangeOfOneValueGivesIt) {
    // With the upper end excluded this range is empty, yet it gives its single value. The int
    // limits show that no step past the end overflows.
    for (const int a : {0, -7, 42, INT_MAX, INT_MIN})
        EXPECT_EQ(Random::Range(a, a), a);
}

TEST(RandomTest, IntRangeOverTheWholeIntSpanStaysInside) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // The width of this range, 2^32 - 1, does not fit in an int, so it has to be computed in a
        // wider or unsigned type.
        const int value = Random::Range(INT_MIN, INT_MAX);
        EXPECT_NE(value, INT_MAX);
        seen.insert(value);
    }
    // A hundred draws from about four billion values hardly ever repeat, so many repeats would
    // mean that only a small part is reached.
    EXPECT_GT(seen.size(), 90u);
}

struct FloatRangeCase {
    float min;
    float max;
};

class RandomFloatRangeTest : public testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRangeTest, StaysBetweenTheEnds) {
    const FloatRangeCase range = GetParam();
    // Float ranges may be given in reverse, such as 10 to -10, so the ends are sorted for the
    // check.
    const float lowest = std::min(range.min, range.max);
    const float highest = std::max(range.min, range.max);
    Random::InitState(11);
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Range(range.min, range.max);
        ASSERT_GE(value, lowest);
        ASSERT_LE(value, highest);
    }
}

// In the last case max - min overflows to infinity, so a plain min + t * (max - min) would leave
// the bounds.
INSTANTIATE_TEST_SUITE_P(RandomFloatRanges, RandomFloatRangeTest,
                         testing::Values(FloatRangeCase{0.5f, 1.0f}, FloatRangeCase{-3.0f, 3.0f},
                                         FloatRangeCase{10.0f, -10.0f}, FloatRangeCase{1e-3f, 2e-3f},
                                         FloatRangeCase{-FLT_MAX, FLT_MAX}));

// Between two neighbouring floats a range can only give its ends: both must come out.
TEST(RandomTest, FloatRangeIncludesBothEnds) {
    const float min = 1.0f;
    const float max = std::nextafter(min, 2.0f);
    Random::InitState(5);
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(Random::Range(min, max));
    EXPECT_EQ(seen, (std::set<float>{min, max}));
}

TEST(RandomTest, FloatRangeOfOneValueGivesIt) {
    for (const float a : {0.0f, -2.5f, 1e9f})
        EXPECT_EQ(Random::Range(a, a), a);
}

TEST(RandomTest, ValueCoversTheUnitInterval) {
    Random::InitState(13);
    // Each extreme starts at the opposite end, so the first draw replaces it.
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // The chance that 10000 even draws all miss the lowest thousandth is about 0.00005.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(RandomTest, InsideUnitCircleFillsTheDisc) {
    Random::InitState(17);
    int quadrants[4] = {};
    int nearEdge = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 point = Random::InsideUnitCircle();
        const float radiusSquared = point.x * point.x + point.y * point.y;
        ASSERT_LE(radiusSquared, 1.0f);
        // Negative x adds 1 and negative y adds 2, so each quadrant has its own slot: (-, -)
        // counts in slot 3.
        ++quadrants[(point.x < 0 ? 1 : 0) + (point.y < 0 ? 2 : 0)];
        // Squared radii avoid a root: 0.81 is 0.9 squared. The comparison adds 1 or 0.
        nearEdge += radiusSquared > 0.81f;
    }
    // A quarter of 4000 points is 1000, with a usual spread of about 27, so 150 leaves wide room
    // for chance.
    for (const int count : quadrants)
        EXPECT_NEAR(count, 1000, 150);
    // A uniform disc has 19% of its area beyond radius 0.9.
    EXPECT_NEAR(nearEdge, 0.19 * 4000, 100);
}

TEST(RandomTest, ShuffleIsAReproduciblePermutation) {
    // Sizes 0 and 1 have nothing to swap and must pass through unharmed.
    for (const int size : {0, 1, 2, 20}) {
        std::vector<int> items(size);
        std::iota(items.begin(), items.end(), 0);
        Random::InitState(19);
        std::vector<int> shuffled = items;
        Random::Shuffle(shuffled);
        Random::InitState(19);
        std::vector<int> again = items;
        Random::Shuffle(again);
        EXPECT_EQ(shuffled, again);
        // A short list often lands back in its starting order, one time in two for two items, so a
        // change is only demanded of 20.
        if (size == 20) {
            EXPECT_NE(shuffled, items);
        }
        // Sorting back to the starting list proves that no item was lost or doubled.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, items);
    }
}

// A swap partner drawn from the whole list instead of the rest of it makes some orders
// about 25% likelier; drawing past the position itself never leaves an item in place.
TEST(RandomTest, ShuffleMakesEveryOrderEquallyLikely) {
    Random::InitState(23);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 60000; ++i) {
        // Each round starts from the same order, so the counts measure a single shuffle.
        std::vector<int> items{0, 1, 2};
        Random::Shuffle(items);
        ++counts[items];
    }
    // Three items have 3! = 6 orders, so each should come up about 10000 times. Partners drawn
    // from the whole list would give some orders 5 / 27 of the rounds, about 11100, well outside
    // the tolerance.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 10000, 500);
}

} // namespace
