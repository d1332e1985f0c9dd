#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

#include "tests/crowd/ReachMatch.h"

namespace {
using GridTriggers = ReachMatch::GridTriggers;

// THRONGS_REACH_SEEDS and THRONGS_REACH_SECONDS widen the comparison (ten whole matches:
// 10 and 90); by default one short match keeps the suite quick.
int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

std::string FirstDifference(const std::vector<ReachMatch::Contact>& expected,
                            const std::vector<ReachMatch::Contact>& actual) {
    size_t i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    if (i == expected.size() && i == actual.size())
        return "";
    std::ostringstream text;
    const auto describe = [&text](const char* side, const std::vector<ReachMatch::Contact>& list, size_t at) {
        text << side;
        if (at < list.size())
            text << " frame " << list[at][0] << " pair " << list[at][1] << "-" << list[at][2];
        else
            text << " nothing";
    };
    text << "entry " << i << " of " << expected.size() << "/" << actual.size() << ":";
    describe(" sensors", expected, i);
    describe(", grid", actual, i);
    return text.str();
}

// With Box2D keeping an inert twin of each reach trigger, its broad phase, and with it every
// result of its step and of the queries, stays as with sensors: what remains to differ is
// only how the reach is answered. Every contact must then come at the same frame in the same
// order, and the match end the same.
TEST(ReachGridMatchTest, TheGridPlaysTheMatchThatBox2DSensorsPlay) {
    const int seeds = Setting("THRONGS_REACH_SEEDS", 1);
    const int seconds = Setting("THRONGS_REACH_SECONDS", 12);
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ReachMatch sensors =
            ReachMatch::Play(static_cast<unsigned>(seed), seconds, GridTriggers::Box2D);
        const ReachMatch grid =
            ReachMatch::Play(static_cast<unsigned>(seed), seconds, GridTriggers::GridBesideInertBox2D);
        ASSERT_EQ(sensors.result.frames, grid.result.frames);
        EXPECT_GT(sensors.reachBegins.size(), 100u);
        EXPECT_EQ(FirstDifference(sensors.reachBegins, grid.reachBegins), "");
        EXPECT_EQ(FirstDifference(sensors.contacts, grid.contacts), "");
        EXPECT_EQ(sensors.Standings(), grid.Standings());
        std::printf("seed %d: %zu reach begins, %zu other contacts, standings %s\n", seed,
                    sensors.reachBegins.size(), sensors.contacts.size(), sensors.Standings().c_str());
    }
}
} // namespace
