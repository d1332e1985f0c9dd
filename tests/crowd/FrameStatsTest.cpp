/*
 * Checks that recorded times add up per part, that taking a frame hands over the sums and clears
 * them, and that nothing is kept while recording is off. The recorder is reached through static
 * calls, so its state is shared between tests.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/crowd/FrameStats.h"

namespace {
class FrameStatsTest : public ::testing::Test {
protected:
    // The switch outlives the test object, so it is turned off for whatever test runs next.
    ~FrameStatsTest() override { FrameStats::SetEnabled(false); }

    static double Part(const FrameStats::Durations& durations, FrameStats::Part part) {
        return durations[static_cast<size_t>(part)];
    }
};

TEST_F(FrameStatsTest, AddsUpEachPartAndStartsTheNextFrameFromZero) {
    FrameStats::SetEnabled(true);
    FrameStats::Add(FrameStats::Part::Physics, 1.5);
    FrameStats::Add(FrameStats::Part::Physics, 0.5);
    FrameStats::Add(FrameStats::Part::CutoffMain, 0.25);
    const FrameStats::Durations frame = FrameStats::TakeFrame();
    EXPECT_DOUBLE_EQ(Part(frame, FrameStats::Part::Physics), 2.0);
    EXPECT_DOUBLE_EQ(Part(frame, FrameStats::Part::Steering), 0.0);
    EXPECT_DOUBLE_EQ(Part(frame, FrameStats::Part::CutoffMain), 0.25);
    EXPECT_DOUBLE_EQ(Part(FrameStats::TakeFrame(), FrameStats::Part::Physics), 0.0);
}

TEST_F(FrameStatsTest, ScopeTimesWhatRunsInsideIt) {
    FrameStats::SetEnabled(true);
    {
        const FrameStats::Scope timing(FrameStats::Part::Steering);
        // A sleep lasts at least the time asked for, so 2 ms is a sure lower bound; no upper bound
        // can be checked.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GE(Part(FrameStats::TakeFrame(), FrameStats::Part::Steering), 2.0);
}

TEST_F(FrameStatsTest, RecordsNothingWhenOff) {
    FrameStats::SetEnabled(false);
    FrameStats::Add(FrameStats::Part::Physics, 3);
    { const FrameStats::Scope timing(FrameStats::Part::Steering); }
    // A scope begun while off stays silent even if recording starts before it ends.
    FrameStats::SetEnabled(true);
    // Shows that times added while off are dropped, not held back until recording starts.
    const FrameStats::Durations frame = FrameStats::TakeFrame();
    EXPECT_DOUBLE_EQ(Part(frame, FrameStats::Part::Physics), 0.0);
    EXPECT_DOUBLE_EQ(Part(frame, FrameStats::Part::Steering), 0.0);
}
} // namespace
