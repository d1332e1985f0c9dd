/*
 * Builds small scenes of leaders, crowds and neutral units and checks what the team registry
 * answers as members join, get lost or change sides. Leaders take ids in the order they are
 * created, from 1 up, so the first Leader call in a test is the player's team and the second is
 * team 2. Event tests connect a lambda through a listener object and count its calls; where
 * GameStart stands among the steps decides which arrivals they hear of.
 */
#include "tests/crowd/CrowdScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/content/Tuning.h"
#include "platform/core/Assertion.h"
#include "platform/core/Console.h"

// The team registry: slots, sizes, frozen sizes, names and what it announces.
class TeamRegistryTest : public CrowdScene {};

TEST_F(TeamRegistryTest, TeamsTakeSlotsInOrderAndUnknownTeamsAnswerNothing) {
    MinionLeader& one = Leader(-20, 0);
    MinionLeader& two = Leader(0, 0);
    MinionLeader& three = Leader(20, 0);
    Crowd(two, 4);
    // Units without a team stand in the scene, so the empty answers for TeamId::Neutral below do
    // not come from a lack of neutrals.
    Neutral(0, 30);
    Neutral(5, 30);
    EXPECT_EQ(Minions().GetNbTeam(), 3);
    EXPECT_EQ(Minions().GetLeader(TeamId::Player), &one);
    EXPECT_EQ(Minions().GetLeader(TeamId{3}), &three);
    EXPECT_EQ(Minions().GetLeader(TeamId::Neutral), nullptr);
    EXPECT_EQ(Minions().GetLeader(TeamId{4}), nullptr);
    EXPECT_EQ(two.GetTeamID(), TeamId{2});
    EXPECT_EQ(two.Owner()->GetTeamID(), TeamId{2});
    EXPECT_TRUE(two.Owner()->IsLeader());
    EXPECT_FALSE(two.Owner()->references.Collider->isTrigger());
    // Ids 1 to 3 are registered; 0, 4, -1 and 11 are not, and GetTeamSize must answer 0 for them
    // instead of failing.
    const struct {
        int team;
        int size;
    } sizes[] = {{0, 0}, {1, 0}, {2, 4}, {3, 0}, {4, 0}, {-1, 0}, {11, 0}};
    for (const auto& expected : sizes)
        EXPECT_EQ(Minions().GetTeamSize(TeamId{expected.team}), expected.size) << "team " << expected.team;
    EXPECT_EQ(Minions().GetMinionsPosition(TeamId{2}).size(), 4u);
    EXPECT_TRUE(Minions().GetMinionsPosition(TeamId{3}).empty());
    EXPECT_TRUE(Minions().GetMinionsPosition(TeamId{4}).empty()) << "not registered";
    EXPECT_TRUE(Minions().GetMinionsPosition(TeamId::Neutral).empty());
}

TEST_F(TeamRegistryTest, MembersJoinInOrderWithAFreshRecordAndARandomRadius) {
    MinionLeader& one = Leader(0, 0);
    const auto members = Crowd(one, 6);
    const auto& records = Minions().GetMinionsDatas(TeamId::Player);
    ASSERT_EQ(records.size(), 6u);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]->minion.get(), members[i]);
        EXPECT_EQ(members[i]->MinionDatas(), records[i]);
        EXPECT_FALSE(members[i]->IsLeader());
        const float radius = members[i]->references.Collider->radius();
        EXPECT_GE(radius, 0.5f);
        EXPECT_LE(radius, 1.0f);
        const Vector3 at = members[i]->transform().position();
        EXPECT_EQ(records[i]->position, Vector2(at.x, at.y));
    }
    // Removal keeps the order: with index 2 of six gone, the former index 3 moves up into its
    // place, where a swap with the last would have put members[5].
    Minions().RemoveMinion(*members[2], TeamId::Player);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 5);
    EXPECT_EQ(Minions().GetMinionsDatas(TeamId::Player)[2]->minion.get(), members[3]);
    Minions().RemoveMinion(*members[2], TeamId::Player); // not in the list any more: nothing changes
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 5);
}

TEST_F(TeamRegistryTest, FrozenSizesIgnoreLaterJoinsAndLosses) {
    MinionLeader& one = Leader(-20, 0);
    MinionLeader& two = Leader(20, 0);
    const auto ones = Crowd(one, 3);
    Crowd(two, 5);
    // Freezes 3 and 5. The live lists then go to 3 - 1 = 2 and 5 + 2 = 7, which GetMinionsDatas
    // shows, while GetTeamSize keeps answering with the frozen numbers.
    Minions().SetFinalScoreList();
    ones[0]->MinionLost();
    Crowd(two, 2);
    EXPECT_EQ(Minions().GetMinionsDatas(TeamId::Player).size(), 2u);
    EXPECT_EQ(Minions().GetMinionsDatas(TeamId{2}).size(), 7u);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 5);
    EXPECT_EQ(one.GetTeamSize(), 3);
}

TEST_F(TeamRegistryTest, ThePlayersCrowdIsAnnouncedOnNeutralGainsAndLossesButNotOnSteals) {
    std::vector<int> resized;
    const GameObject& listener = *GameObject::Create("Listener");
    Minions().events.PlayerCrowdResized.Connect(listener, [&resized](int size) { resized.push_back(size); });
    Game().GameStart();
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    const auto ones = Crowd(one, 3);
    const auto twos = Crowd(two, 2);
    EXPECT_EQ(resized, (std::vector<int>{1, 2, 3})) << "gains of neutrals, and only the player's";

    // Starts the record afresh, so that what arrives from here on belongs to the steal alone.
    resized.clear();
    PastSummoningSickness();
    // The two units stand 0.9 apart and far from both leaders, for half a second longer than the
    // conversion delay. The player's crowd must grow from 3 to 4 first, or an empty record would
    // prove nothing.
    Place(*ones[0], 0, 30);
    Place(*twos[0], 0.9f, 30);
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.5f);
    ASSERT_EQ(Minions().GetTeamSize(TeamId::Player), 4);
    EXPECT_TRUE(resized.empty()) << "a steal";

    // Each loss is announced with the size after it: 4 becomes 3, then 2.
    ones[1]->MinionLost();
    ones[2]->MinionLost();
    EXPECT_EQ(resized, (std::vector<int>{3, 2})) << "losses";
}

TEST_F(TeamRegistryTest, ArrivalsAreAnnouncedDuringTheMatchOnlyAndDeparturesAlways) {
    int changes = 0;
    const GameObject& listener = *GameObject::Create("Listener");
    Minions().events.MembershipChanged.Connect(listener, [&changes] { ++changes; });
    MinionLeader& one = Leader(0, 0);
    const auto members = Crowd(one, 2);
    EXPECT_EQ(changes, 0) << "placed on the home screen";
    members[0]->MinionLost();
    Place(*members[0], 50, 50); // out of the way of the next member
    EXPECT_EQ(changes, 1);
    Game().GameStart();
    Crowd(one, 1);
    EXPECT_EQ(changes, 2);
    Minions().RemoveMinion(*members[0], TeamId::Player); // no longer a member: still announced
    EXPECT_EQ(changes, 3);
}

TEST_F(TeamRegistryTest, NamesComeFromTheListWithTheDisplayNameFirst) {
    Leader(0, 0);
    Minions().GenerateNames();
    EXPECT_EQ(Minions().GetNameForTeam(TeamId::Player), "Player");
    // One leader is registered, yet names exist up to TeamCount: they follow the tuned count and
    // not the slots taken. The check lets two teams share a name.
    for (int team = 2; team <= Tuning::Get().TeamCount; ++team) {
        const std::string name = Minions().GetNameForTeam(TeamId{team});
        EXPECT_TRUE(name == "Ada" || name == "Bo" || name == "Cy") << name;
    }
    EXPECT_EQ(Minions().GetNameForTeam(TeamId{Tuning::Get().TeamCount + 1}), "");
    EXPECT_EQ(Minions().GetNameForTeam(TeamId::Neutral), "");
}

TEST_F(TeamRegistryTest, DeadLeaderReleasesItsMembersAndKeepsItsSlot) {
    Leader(-20, 0);
    MinionLeader& two = Leader(20, 0);
    const auto twos = Crowd(two, 4);
    ASSERT_TRUE(two.references.Repulse->activeSelf()) << "the repulse zone exists while there are members";
    // The size falls from 4 to 0 while GetLeader still returns the dead leader, so a leader that
    // is not null does not mean a living team.
    two.Dead(TeamId::Player);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 0);
    EXPECT_EQ(Minions().GetLeader(TeamId{2}), &two);
    EXPECT_FALSE(two.references.Repulse->activeSelf());
    for (const MinionBase* member : twos)
        EXPECT_EQ(member->GetTeamID(), TeamId::Neutral);
}

// A team id without a slot is a broken invariant: fatal where assertions are, otherwise one
// console line per place and nothing changes.
TEST_F(TeamRegistryTest, ATeamWithoutASlotIsABrokenInvariant) {
    // In this style the child process runs the test again from its start up to the death
    // statement, so it builds its own scene.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Leader(0, 0);
    MinionBase& unit = Neutral(5, 0);
    std::vector<std::string> lines;
    Console::SetSink([&lines](Console::Level, std::string_view line) { lines.emplace_back(line); });
    // The single leader holds id 1; these ids lie below, just above and on the negative side of
    // it.
    for (const int id : {0, 2, -1}) {
        const TeamId team{id};
#if THRONGS_ASSERTS_FATAL
        EXPECT_DEATH(Minions().GetMinionsDatas(team), "GetMinionsDatas: no team") << id;
        EXPECT_DEATH(Minions().AddMinion(unit, team, TeamId::None, nullptr), "AddMinion: no team") << id;
#else
        EXPECT_TRUE(Minions().GetMinionsDatas(team).empty()) << id;
        Minions().AddMinion(unit, team, TeamId::None, nullptr);
        EXPECT_EQ(unit.GetTeamID(), TeamId::Neutral) << id;
        EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 0) << id;
#endif
    }
    // The sink writes into the local vector by reference, so it has to be replaced before the
    // vector goes out of scope.
    Console::SetSink({});
    // Three ids pass through two places, GetMinionsDatas and AddMinion, and a place reports once:
    // 2 lines, not 6. With fatal assertions the calls run in child processes, whose lines never
    // reach this vector.
    EXPECT_EQ(lines.size(), THRONGS_ASSERTS_FATAL ? 0u : 2u);
}
