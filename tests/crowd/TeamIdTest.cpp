/*
 * Pins down the TeamId type: how ids map to slots, how they compare and what happens when a slot
 * is asked for that does not exist. The static assertions make the build fail if a bare int is
 * ever accepted as a team. The death tests run the failing call in a child process, so this
 * process carries on and can still check its own state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "game/crowd/MinionManager.h"
#include "game/crowd/TeamId.h"
#include "platform/core/Console.h"
#include "tests/crowd/TeamIdPrinter.h"

namespace {
// A slot or any other int never passes for a team, at the registry or elsewhere.
static_assert(!std::is_convertible_v<int, TeamId>);
// These turn false as soon as TeamId gains an implicit constructor from int or the method gains an
// overload taking one.
static_assert(!std::is_invocable_v<decltype(&MinionManager::GetTeamSize), const MinionManager&, int>);
static_assert(!std::is_invocable_v<decltype(&MinionManager::GetMinionsPosition), const MinionManager&, int>);
static_assert(!std::is_invocable_v<decltype(&MinionManager::CheckVictimWithJob), MinionManager&, int>);

TEST(TeamIdTest, EveryTeamSitsOneSlotBeforeItsId) {
    for (int slot = 0; slot < TeamId::MaxTeams; ++slot) {
        const TeamId team = TeamId::FromSlot(slot);
        EXPECT_EQ(team.id(), slot + 1);
        EXPECT_EQ(team.slot(), slot);
        EXPECT_TRUE(team.HasSlot());
        // Goes the whole way round: slot 0 gives id 1, whose slot is 0 again.
        EXPECT_EQ(TeamId::FromSlot(TeamId{team.id()}.slot()), team);
    }
    EXPECT_EQ(TeamId::Player.slot(), 0);
    EXPECT_EQ(TeamId::FromSlot(0), TeamId::Player);
    // The last id with a slot is MaxTeams, at slot MaxTeams - 1, so MaxTeams + 1 is the first one
    // past the end.
    for (const TeamId team : {TeamId::None, TeamId::Neutral, TeamId{TeamId::MaxTeams + 1}})
        EXPECT_FALSE(team.HasSlot()) << team.id();
}

TEST(TeamIdTest, TeamsOrderByIdNoneFirstAndKeyAMap) {
    const std::vector<TeamId> ordered{TeamId::None, TeamId::Neutral, TeamId::Player, TeamId{2}, TeamId{10}};
    for (size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_LT(ordered[i], ordered[i + 1]);
        EXPECT_NE(ordered[i], ordered[i + 1]);
    }
    EXPECT_EQ(TeamId{1}, TeamId::Player);
    // Team 3 is put in first, yet the player's entry must lead, because the map sorts by TeamId's
    // own order.
    std::map<TeamId, int> kills{{TeamId{3}, 1}, {TeamId::Player, 2}};
    ++kills[TeamId::Player];
    EXPECT_EQ(kills.begin()->first, TeamId::Player);
    EXPECT_EQ(kills[TeamId::Player], 3);
}

TEST(TeamIdDeathTest, ASlotOfATeamWithoutOneStopsTheProgram) {
    // This style runs the test binary again for the child instead of only forking, which holds up
    // when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const TeamId team : {TeamId::None, TeamId::Neutral, TeamId{TeamId::MaxTeams + 1}})
        EXPECT_DEATH(static_cast<void>(team.slot()), "a team without a slot") << team.id();
}

TEST(TeamIdDeathTest, ASlotBeyondTheTeamsIsABrokenInvariant) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<std::string> lines;
    Console::SetSink([&lines](Console::Level, std::string_view line) { lines.emplace_back(line); });
    // The two nearest values outside the valid range of 0 to MaxTeams - 1.
    for (const int slot : {-1, TeamId::MaxTeams}) {
#if THRONGS_ASSERTS_FATAL
        EXPECT_DEATH(TeamId::FromSlot(slot), "no team has this slot") << slot;
#else
        EXPECT_EQ(TeamId::FromSlot(slot), TeamId::None) << slot;
#endif
    }
    // The sink refers to the local lines, so it has to be taken out before they go.
    Console::SetSink({});
    // With fatal asserts the message is written in the child, so nothing arrives here. Otherwise
    // both bad slots fail at the same place, which reports once.
    EXPECT_EQ(lines.size(), THRONGS_ASSERTS_FATAL ? 0u : 1u) << "one line for the place";
}
} // namespace
