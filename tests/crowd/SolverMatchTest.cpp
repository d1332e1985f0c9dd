#include <gtest/gtest.h>

#include "tests/crowd/ReachMatch.h"

namespace {
using Solver = PhysicsSettings::Solver;

// A short match on each solver, from the same seed: both play it to its end, and the crowds
// take neutrals and each other over about as often (positions differ, so the counts do).
TEST(SolverMatchTest, BothSolversPlayAShortMatchAlike) {
    constexpr unsigned kSeed = 3;
    constexpr int kSeconds = 20;
    const ReachMatch box2d = ReachMatch::Play(kSeed, kSeconds, ReachMatch::GridTriggers::Grid, Solver::Box2D);
    const ReachMatch crowd = ReachMatch::Play(kSeed, kSeconds, ReachMatch::GridTriggers::Grid, Solver::Crowd);
    EXPECT_EQ(crowd.result.frames, box2d.result.frames) << "both play the whole match";
    const MatchRecord::Contacts& expected = box2d.result.contacts;
    const MatchRecord::Contacts& actual = crowd.result.contacts;
    ASSERT_GT(expected.conversions, 30);
    EXPECT_NEAR(actual.conversions, expected.conversions, 0.25 * expected.conversions);
    EXPECT_GT(actual.takeovers, 0);
    EXPECT_NEAR(static_cast<double>(crowd.contacts.size()), static_cast<double>(box2d.contacts.size()),
                0.25 * static_cast<double>(box2d.contacts.size()));
    std::printf("box2d: %d conversions, %d take-overs, %zu contacts, standings %s\n", expected.conversions,
                expected.takeovers, box2d.contacts.size(), box2d.Standings().c_str());
    std::printf("crowd: %d conversions, %d take-overs, %zu contacts, standings %s\n", actual.conversions,
                actual.takeovers, crowd.contacts.size(), crowd.Standings().c_str());
}
} // namespace
