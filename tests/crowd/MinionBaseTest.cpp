/*
 * Brings units of different teams together by hand and checks the outcome of the contact once the
 * conversion delay has run. The pairs meet at y = 30 or -30, clear of the leaders on the x axis
 * and of the rows close behind them, so that no other unit interferes. The parameterised fixtures
 * repeat each case with both physics solvers. Team sizes are checked along with team ids, since a
 * take-over must move a unit out of one count and into the other.
 */
#include "game/content/Tuning.h"
#include "game/flow/MatchState.h"
#include "tests/crowd/CrowdScene.h"

#include <string>
#include <tuple>

using Solver = PhysicsSettings::Solver;

// Contacts between units: who takes whom over, when, and who dies; the same rules whoever
// steps the units.
class ContactScene : public CrowdScene {
protected:
    // The solver is chosen before the scene loads, so the warm-up frames already use it. The base
    // SetUp is called by its qualified name because a plain call would dispatch to the derived
    // override, which calls StartMatch again without end.
    void StartMatch(Solver solver) {
        Physics::settings().solver = solver;
        CrowdScene::SetUp();
        Game().GameStart();
    }
};

class MinionContactTest : public ContactScene, public ::testing::WithParamInterface<Solver> {
protected:
    void SetUp() override { StartMatch(GetParam()); }
};

// Used as the test name suffix, where GoogleTest accepts only letters, digits and underscores.
std::string SolverName(Solver solver) {
    return solver == Solver::Box2D ? "Box2D" : "Crowd";
}

INSTANTIATE_TEST_SUITE_P(Solvers, MinionContactTest, ::testing::Values(Solver::Box2D, Solver::Crowd),
                         [](const ::testing::TestParamInfo<Solver>& info) { return SolverName(info.param); });

TEST_P(MinionContactTest, EqualCrowdsNeverConvertEachOther) {
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    const auto ones = Crowd(one, 12);
    const auto twos = Crowd(two, 12);
    // Without this wait the members could be spared by their recent join instead of by the equal
    // sizes.
    PastSummoningSickness();
    for (int i = 0; i < 4; ++i) {
        Place(*ones[static_cast<size_t>(i)], static_cast<float>(i) * 10, 30);
        Place(*twos[static_cast<size_t>(i)], static_cast<float>(i) * 10 + 0.9f, 30);
    }
    // Twice the delay, so that a claim made at the first contact would have had time to land.
    Seconds(2 * Tuning::Get().EnnemyConversionDelay);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 12);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 12);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(ones[i]->GetTeamID(), TeamId::Player);
        EXPECT_EQ(twos[i]->GetTeamID(), TeamId{2});
    }
}

TEST_P(MinionContactTest, LargerCrowdTakesAMemberAfterTheDelayAndTheNewMemberWaitsBeforeTakingAnyone) {
    MinionLeader& big = Leader(-40, 0);
    MinionLeader& small = Leader(40, 0);
    // 13 against 12: a lead of one member is enough to take someone over.
    const auto bigs = Crowd(big, 13);
    const auto smalls = Crowd(small, 12);
    PastSummoningSickness();
    MinionBase& taken = *smalls[0];
    Place(*bigs[0], 0, 30);
    Place(taken, 0.9f, 30);
    // Looks 0.1 s before the delay ends and, after the next wait, 0.1 s past it, which pins the
    // moment of joining.
    Seconds(Tuning::Get().EnnemyConversionDelay - 0.1f);
    EXPECT_EQ(taken.GetTeamID(), TeamId{2}) << "joins only once the delay is over";
    Seconds(0.2f);
    ASSERT_EQ(taken.GetTeamID(), TeamId::Player);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 14);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 11);
    // A new member's record goes to the end of its new team's list.
    EXPECT_EQ(taken.MinionDatas(), Minions().GetMinionsDatas(TeamId::Player).back());

    // Still within its recent-join delay: touching a smaller crowd's member takes nobody.
    MinionBase& other = *smalls[1];
    // The sizes are now 14 to 11, so only the recent join can keep this contact from taking
    // anyone.
    Place(taken, 0, -30);
    Place(other, 0.9f, -30);
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.2f);
    EXPECT_EQ(other.GetTeamID(), TeamId{2});

    // Once the delay is over the same contact takes it.
    Place(taken, 20, -30);
    // The two run toward leaders on opposite sides during the wait, so they have to be brought
    // together again.
    Place(other, 20.9f, -30);
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.2f);
    EXPECT_EQ(other.GetTeamID(), TeamId::Player);
}

TEST_P(MinionContactTest, NeutralTouchedByTwoCrowdsJoinsTheFirst) {
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    const auto ones = Crowd(one, 3);
    // The second crowd is the larger one, 8 to 3, so a win for the first shows that order decides
    // and not size.
    const auto twos = Crowd(two, 8);
    MinionBase& neutral = Neutral(0, 30);
    Frames(1);
    Place(*ones[0], 0.9f, 30);
    Frames(2);
    Place(*twos[0], -0.9f, 30);
    Seconds(Tuning::Get().NeutralConversionDelay + 0.1f);
    EXPECT_EQ(neutral.GetTeamID(), TeamId::Player);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 4);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 8);
    EXPECT_FALSE(neutral.references.Collider->isTrigger());
}

TEST_P(MinionContactTest, NeutralTouchedByACrowdWithADeadLeaderStaysNeutral) {
    Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    const auto twos = Crowd(two, 3);
    two.Dead(TeamId::Player);
    MinionBase& neutral = Neutral(0, 30);
    // The released members are neutral now: bring back one that still wears the team.
    MinionBase& stray = *twos[0];
    stray.EnrollInTeam(TeamId{2}, 0, TeamId{5}, nullptr, "", true,
                       1); // a take-over skips the dead-leader test
    Frames(2);
    // Makes sure the stray really wears the dead leader's team; as a neutral it would take nobody
    // and the test would pass for the wrong reason.
    ASSERT_EQ(stray.GetTeamID(), TeamId{2});
    Place(stray, 0.9f, 30);
    Seconds(Tuning::Get().NeutralConversionDelay + 0.2f);
    EXPECT_EQ(neutral.GetTeamID(), TeamId::Neutral);
}

TEST_P(MinionContactTest, LoneLeaderDiesOnContactAndItsBodyJoinsTheKiller) {
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& lone = Leader(40, 0);
    const auto ones = Crowd(one, 2);
    PastSummoningSickness();
    MinionBase& body = *lone.Owner();
    Place(*ones[0], 0, 30);
    // At 1.4 the member meets the leader's body. The leader has no members, so this kills it even
    // though the InstaKill setting is not touched here.
    Place(body, 1.4f, 30);
    Frames(2);
    EXPECT_TRUE(lone.IsDead());
    EXPECT_EQ(lone.KillerId(), TeamId::Player);
    EXPECT_FALSE(body.IsLeader());
    EXPECT_EQ(Game().DeathCount(), 1);
    EXPECT_TRUE(MatchState::Get().GameRunning()) << "a bot's death does not end the match";
    EXPECT_EQ(Minions().GetLeader(TeamId{2}), &lone) << "the dead leader keeps its slot";
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 0);
    // Death comes with the contact, but the body changes team only after the usual conversion
    // delay. The killer's two members then become three.
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.1f);
    EXPECT_EQ(body.GetTeamID(), TeamId::Player);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);
}

TEST_P(MinionContactTest, TwoLoneLeadersKillEachOtherWithoutClaiming) {
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    Frames(1);
    Place(*one.Owner(), 0, 30);
    Place(*two.Owner(), 1.9f, 30);
    // Waits past the conversion delay, so a claim by either side would show; each body must still
    // wear its own team.
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.2f);
    EXPECT_TRUE(one.IsDead());
    EXPECT_TRUE(two.IsDead());
    EXPECT_EQ(one.Owner()->GetTeamID(), TeamId::Player);
    EXPECT_EQ(two.Owner()->GetTeamID(), TeamId{2});
    EXPECT_TRUE(MatchState::Get().IsGameOver()) << "the player's leader died";
}

struct LeaderTouch {
    bool instaKill;
    float
        distance; // from the leader's centre to the attacker's: 1.4 meets the body, 2.3 only the repulse zone
    bool dies;
};

class LeaderWithMembersTest : public ContactScene,
                              public ::testing::WithParamInterface<std::tuple<LeaderTouch, Solver>> {
protected:
    void SetUp() override { StartMatch(std::get<Solver>(GetParam())); }
};

// The attacker's crowd is 3 to 1, so size is in its favour in every case and the setting alone
// decides. With it on, touching the repulse zone at 2.3 kills as surely as touching the body.
TEST_P(LeaderWithMembersTest, DiesOnlyToALargerCrowdInInstaKillMode) {
    const LeaderTouch touch = std::get<LeaderTouch>(GetParam());
    Tuning::Get().Set("InstaKill", touch.instaKill);
    MinionLeader& one = Leader(-40, 0);
    MinionLeader& two = Leader(40, 0);
    const auto ones = Crowd(one, 3);
    Crowd(two, 1);
    PastSummoningSickness();
    Place(*two.Owner(), 0, 30);
    Place(*ones[0], touch.distance, 30);
    Frames(2);
    EXPECT_EQ(two.IsDead(), touch.dies);
    // A death also releases the leader's one member, which leaves the team at 0.
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), touch.dies ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, LeaderWithMembersTest,
    ::testing::Combine(::testing::Values(LeaderTouch{false, 1.4f, false}, LeaderTouch{false, 2.3f, false},
                                         LeaderTouch{true, 1.4f, true}, LeaderTouch{true, 2.3f, true}),
                       ::testing::Values(Solver::Box2D, Solver::Crowd)));

TEST_P(MinionContactTest, ClaimIsCancelledWhenTheMemberIsLost) {
    // Takes up team 1, the player's, so that the two crowds under test are the bot teams 2 and 3.
    Leader(-40, 0);
    MinionLeader& two = Leader(0, 0);
    MinionLeader& three = Leader(40, 0);
    const auto twos = Crowd(two, 5);
    const auto threes = Crowd(three, 3);
    PastSummoningSickness();
    MinionBase& claimed = *threes[0];
    Place(*twos[0], 0, 30);
    Place(claimed, 0.9f, 30);
    Frames(2);
    ASSERT_TRUE(claimed.IsEnrolling());
    Place(claimed, 0, -60); // out of reach, then cut off from its crowd
    // Lets the physics take up the move, so that the old contact is gone before the member is cut
    // off.
    Frames(1);
    claimed.SetVictim(true);
    EXPECT_FALSE(claimed.IsEnrolling());
    EXPECT_EQ(claimed.GetTeamID(), TeamId::Neutral);
    EXPECT_FALSE(claimed.IsVictim());
    // The cancelled claim would have landed within this time. Team 3 stays one short at 2 and team
    // 2 gains nobody.
    Seconds(Tuning::Get().EnnemyConversionDelay + 0.2f);
    EXPECT_EQ(claimed.GetTeamID(), TeamId::Neutral);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{2}), 5);
    EXPECT_EQ(Minions().GetTeamSize(TeamId{3}), 2);
    EXPECT_TRUE(claimed.references.Collider->isTrigger());
}

TEST_P(MinionContactTest, TriggerChildReachesNeutralsBeyondTheBody) {
    MinionLeader& one = Leader(-40, 0);
    const auto ones = Crowd(one, 1);
    MinionBase& neutral = Neutral(0, 30);
    Frames(1);
    // Bodies of at most 1 + 0.5 do not meet at 1.8; the two trigger children of 1 do.
    Place(*ones[0], 1.8f, 30);
    Seconds(Tuning::Get().NeutralConversionDelay + 0.2f);
    EXPECT_EQ(neutral.GetTeamID(), TeamId::Player);
}

TEST_P(MinionContactTest, EnrolmentIsRefusedOnTheHomeScreenUnlessForced) {
    // A fresh scene: back on the home screen.
    engine.LoadSceneNow(0);
    // The match started by the fixture is gone with the reload; these are the same thirty warm-up
    // frames as in SetUp.
    Frames(30);
    MinionLeader& one = Leader(0, 0);
    MinionBase& asked = Neutral(10, 0);
    MinionBase& forced = Neutral(-10, 0);
    // The two calls differ only in the sixth argument, the one that forces the enrolment.
    asked.EnrollInTeam(TeamId::Player, 0, TeamId::None, nullptr, "", false, 1);
    forced.EnrollInTeam(TeamId::Player, 0, TeamId::None, nullptr, "", true, 1);
    Frames(2);
    EXPECT_EQ(asked.GetTeamID(), TeamId::Neutral);
    EXPECT_EQ(forced.GetTeamID(), TeamId::Player);
    EXPECT_FALSE(forced.IsRunning()) << "the player's crowd idles on the home screen";
    EXPECT_EQ(one.GetTeamSize(), 1);
}
