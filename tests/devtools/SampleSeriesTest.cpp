/*
 * Checks the statistics of a series of samples. A percentile is the value at the nearest rank in
 * sorted order, with no averaging between neighbours, and an empty series gives 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/devtools/SampleSeries.h"

namespace {
struct PercentileCase {
    std::vector<double> values;
    double p;
    double expected;
};

class SampleSeriesPercentile : public ::testing::TestWithParam<PercentileCase> {};

TEST_P(SampleSeriesPercentile, TakesTheNearestRank) {
    SampleSeries series;
    for (const double value : GetParam().values)
        series.Add(value);
    EXPECT_DOUBLE_EQ(series.Percentile(GetParam().p), GetParam().expected);
}

std::vector<double> OneToHundred() {
    std::vector<double> values;
    for (int i = 100; i >= 1; --i) // out of order on purpose
        values.push_back(i);
    return values;
}

INSTANTIATE_TEST_SUITE_P(Cases, SampleSeriesPercentile,
                         ::testing::Values(PercentileCase{{}, 0.5, 0}, PercentileCase{{4}, 0.99, 4},
                                           PercentileCase{{3, 1, 2}, 0.5, 2},
                                           PercentileCase{{4, 1, 3, 2}, 0.5, 2},
                                           PercentileCase{OneToHundred(), 0.99, 99},
                                           PercentileCase{OneToHundred(), 1.0, 100},
                                           PercentileCase{OneToHundred(), 0.0, 1}));

TEST(SampleSeries, OneSlowFrameInAHundredShowsInTheMaximumOnly) {
    SampleSeries series;
    for (int i = 0; i < 99; ++i)
        series.Add(2);
    // The 2s fill ranks 1 to 99, so the 99th percentile is still 2 and only rank 100 holds the 40.
    series.Add(40);
    EXPECT_DOUBLE_EQ(series.Median(), 2);
    EXPECT_DOUBLE_EQ(series.Percentile(0.99), 2);
    EXPECT_DOUBLE_EQ(series.Max(), 40);
    series.Clear();
    EXPECT_EQ(series.count(), 0u);
    EXPECT_DOUBLE_EQ(series.Max(), 0);
}
} // namespace
