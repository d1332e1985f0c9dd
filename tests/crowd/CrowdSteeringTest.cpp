/*
 * Drives the crowd's frame pass and reads back velocity, rotation and events to see what the pass
 * did to a member. The helpers put one bot member at a chosen offset and tell a steered frame from
 * a skipped one. Steering needs a started match and a living leader, so the cases start the match
 * first or leave one of these out on purpose.
 */
#include "tests/crowd/CrowdScene.h"

#include <algorithm>
#include <vector>

#include "game/content/Tuning.h"
#include "platform/core/Mathf.h"

// Steering of members toward their leader, the frame pass around it and the time-alone count.
class CrowdSteeringTest : public CrowdScene {
protected:
    // A bot crowd of one member at an offset from its leader, which faces +y.
    MinionBase& MemberAt(float dx, float dy) {
        // The first leader registered gets team 1, the player's; this one stands far off so that
        // the leader at the origin is team 2, a bot.
        Leader(-100, -100);
        MinionLeader& bot = Leader(0, 0);
        MinionBase& member = *Crowd(bot, 1)[0];
        Place(member, dx, dy);
        return member;
    }

    // Whether the pass of the next frame rewrote the member's velocity.
    bool SteeredNextFrame(MinionBase& member) {
        // With the velocity cleared first, any motion after one frame is the work of that frame.
        // This suits members that should run: one told to stop would read the same as one skipped.
        Body(member).SetVelocity(Vector3::zero());
        Frames(1);
        return Body(member).velocity().sqrMagnitude() > 0;
    }
};

struct Offset {
    float dx;
    float dy;
    bool stops;
};

class SteeringLawTest : public CrowdSteeringTest, public ::testing::WithParamInterface<Offset> {};

TEST_P(SteeringLawTest, MembersCloseAheadStopAndOthersRunAtTheLeader) {
    const Offset offset = GetParam();
    Tuning::Get().ModuloMoveSpread = 1;
    Game().GameStart();
    MinionBase& member = MemberAt(offset.dx, offset.dy);
    Frames(2);
    const Vector3 velocity = Body(member).velocity();
    if (offset.stops) {
        EXPECT_EQ(velocity, Vector3::zero());
        return;
    }
    const Vector3 toLeader = Vector3{-offset.dx, -offset.dy, 0}.normalized() * Tuning::Get().BaseSpeed;
    EXPECT_NEAR(velocity.x, toLeader.x, 0.05f);
    EXPECT_NEAR(velocity.y, toLeader.y, 0.05f);
    EXPECT_EQ(member.MinionDatas()->position.x, member.transform().position().x);
}

// The cases bracket both conditions for stopping. Straight ahead, 9 stops and 11 runs; (6, 6) is
// about 8.5 away and stops. At 9.5 to the side, a dy of 0.5 stops and -0.5 runs at the same
// distance, so there only being ahead or behind decides.
INSTANTIATE_TEST_SUITE_P(Offsets, SteeringLawTest,
                         ::testing::Values(Offset{0, 9, true}, Offset{6, 6, true}, Offset{0, 11, false},
                                           Offset{0, -9, false}, Offset{9.5f, 0.5f, true},
                                           Offset{9.5f, -0.5f, false}));

struct Spread {
    int modulo;
    std::vector<bool> steered; // on six frames in a row
};

class SpreadTest : public CrowdSteeringTest, public ::testing::WithParamInterface<Spread> {};

TEST_P(SpreadTest, EachMemberIsSteeredEveryModuloMoveSpreadFrames) {
    const Spread spread = GetParam();
    Tuning::Get().ModuloMoveSpread = spread.modulo;
    Game().GameStart();
    MinionBase& member = MemberAt(0, -30);
    // Line up with a pass that steers member 0.
    while (!SteeredNextFrame(member)) {
    }
    // Starts right after a steered frame, so a spread of 3 gives two skipped frames and then a
    // steered one.
    std::vector<bool> steered;
    for (size_t i = 0; i < spread.steered.size(); ++i)
        steered.push_back(SteeredNextFrame(member));
    EXPECT_EQ(steered, spread.steered);
}

INSTANTIATE_TEST_SUITE_P(Modulos, SpreadTest,
                         ::testing::Values(Spread{1, {true, true, true, true, true, true}},
                                           Spread{2, {false, true, false, true, false, true}},
                                           Spread{3, {false, false, true, false, false, true}}));

TEST_F(CrowdSteeringTest, MembersTakeTurnsByTheirPlaceInTheList) {
    Game().GameStart();
    Leader(-100, -100);
    MinionLeader& bot = Leader(0, 0);
    const auto members = Crowd(bot, 4);
    for (MinionBase* member : members)
        Body(*member).SetVelocity(Vector3::zero());
    Frames(1);
    // Which half moves depends on the frame the test has reached, so member 0 decides: if it
    // moved, 2 must have moved and 1 and 3 not, otherwise the reverse. The default tuning has to
    // spread steering over two frames for this.
    const bool evenFirst = Body(*members[0]).velocity().sqrMagnitude() > 0;
    for (size_t k = 0; k < members.size(); ++k)
        EXPECT_EQ(Body(*members[k]).velocity().sqrMagnitude() > 0, (k % 2 == 0) == evenFirst) << k;
}

TEST_F(CrowdSteeringTest, NothingIsSteeredOnTheHomeScreenButPhysicsSteps) {
    MinionBase& member = MemberAt(0, -30);
    Body(member).SetVelocity(Vector3::zero());
    MinionBase& neutral = Neutral(50, 50);
    // At 3 units a second, ten frames of 1/30 s carry it about 1 unit, past the 50.5 checked
    // below.
    Body(neutral).SetVelocity({3, 0, 0});
    Frames(10);
    EXPECT_TRUE(member.IsRunning());
    EXPECT_EQ(Body(member).velocity(), Vector3::zero());
    EXPECT_GT(neutral.transform().position().x, 50.5f) << "the world is stepped";
    Game().GameStart();
    Frames(2);
    EXPECT_GT(Body(member).velocity().y, 0);
}

TEST_F(CrowdSteeringTest, DeadLeadersCrowdIsNotSteered) {
    Game().GameStart();
    MinionBase& member = MemberAt(0, -30);
    // Death turns the member neutral, so it must be enrolled again to have a member under a dead
    // leader.
    Minions().GetLeader(TeamId{2})->Dead(TeamId::Player);
    member.EnrollInTeam(TeamId{2}, 0, TeamId{7}, nullptr, "", true, 1); // back in the team, its leader dead
    Frames(2);
    ASSERT_EQ(member.GetTeamID(), TeamId{2});
    Body(member).SetVelocity(Vector3::zero());
    // Several frames, so that a zero velocity cannot be just a skipped turn.
    Frames(4);
    EXPECT_EQ(Body(member).velocity(), Vector3::zero());
}

TEST_F(CrowdSteeringTest, MembersTurnTowardTheLeadersFacing) {
    Tuning::Get().ModuloMoveSpread = 1;
    Game().GameStart();
    MinionBase& member = MemberAt(0, -30);
    Minions().GetLeader(TeamId{2})->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    const Quaternion facing =
        Minions().GetLeader(TeamId{2})->Owner()->references.Avatar->transform().rotation();
    Seconds(1.5f);
    const Quaternion body = member.references.Avatar->transform().rotation();
    EXPECT_LT(Quaternion::Angle(body, facing), 1.0f);
}

TEST_F(CrowdSteeringTest, TimeAloneCountsFromWhenThePlayersCrowdWasLastSeen) {
    Game().GameStart();
    MinionLeader& player = Leader(0, 0);
    Leader(100, 100);
    std::vector<int> alone;
    const GameObject& listener = *GameObject::Create("Listener");
    Minions().events.PlayerAlone.Connect(listener, [&alone](int seconds) { alone.push_back(seconds); });
    Seconds(3);
    ASSERT_FALSE(alone.empty());
    EXPECT_GE(alone.back(), 2);
    EXPECT_LE(alone.back(), 3);
    EXPECT_TRUE(std::is_sorted(alone.begin(), alone.end()));
    const auto members = Crowd(player, 1);
    alone.clear();
    Seconds(2);
    EXPECT_TRUE(alone.empty()) << "not alone";
    members[0]->MinionLost();
    Seconds(1);
    ASSERT_FALSE(alone.empty());
    // A count running on from the start would read about 6: 3 s alone, 2 s with a member and 1 s
    // after.
    EXPECT_LE(alone.back(), 1) << "counted again from the last member's departure";
}
