#include "tests/crowd/CrowdScene.h"

#include "platform/core/Console.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Members cut off from their crowd's chain leave it, checked team by team in the match.
class CutoffTest : public CrowdScene {
protected:
    // A match under way with the player's leader at the origin and members standing still
    // where the case puts them: idle members are not steered.
    std::vector<MinionBase*> StandingCrowd(const std::vector<Vector2>& spots) {
        Game().GameStart();
        MinionLeader& leader = Leader(0, 0);
        std::vector<MinionBase*> members = Crowd(leader, static_cast<int>(spots.size()));
        for (size_t i = 0; i < members.size(); ++i) {
            Place(*members[i], spots[i].x, spots[i].y);
            members[i]->PlayIdleAnim();
            Body(*members[i]).SetVelocity(Vector3::zero());
        }
        Minions().UpdateMinionData();
        return members;
    }

    static std::vector<int> Teams(const std::vector<MinionBase*>& members) {
        std::vector<int> teams;
        for (const MinionBase* member : members)
            teams.push_back(member->GetTeamID().id());
        return teams;
    }

    // One check of the player's team, outside the match's own schedule.
    void CheckPlayersTeam() { Minions().StartRoutine(Minions().CheckVictimWithJob(TeamId::Player)); }
};

TEST_F(CutoffTest, MembersOffTheChainAreLostAndTheRestStay) {
    const struct {
        const char* name;
        std::vector<Vector2> spots;
        std::vector<int> expected;
    } cases[] = {
        {"a line 14 apart, the first 14 from the leader",
         {{0, -14}, {0, -28}, {0, -42}, {0, -56}},
         {1, 1, 1, 1}},
        {"a member 15 or more from everyone", {{0, -5}, {3, -8}, {-3, -9}, {30, 20}}, {1, 1, 1, 0}},
        {"a gap cuts the far end of a line", {{0, -14}, {0, -28}, {0, -43.5f}, {0, -57}}, {1, 1, 0, 0}},
        {"nobody within 15 of the leader", {{0, -16}, {0, -20}, {0, -24}}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        engine.LoadSceneNow(0);
        Frames(1);
        const std::vector<MinionBase*> members = StandingCrowd(c.spots);
        CheckPlayersTeam();
        Frames(1);
        EXPECT_EQ(Teams(members), c.expected) << c.name;
        EXPECT_EQ(Minions().GetTeamSize(TeamId::Player),
                  static_cast<int>(std::count(c.expected.begin(), c.expected.end(), 1)))
            << c.name;
    }
}

TEST_F(CutoffTest, TheResultIsAppliedAtTheFrameAfterScheduling) {
    const std::vector<MinionBase*> members = StandingCrowd({{0, -5}, {40, 0}});
    CheckPlayersTeam();
    EXPECT_EQ(Teams(members), (std::vector<int>{1, 1})) << "not in the frame of scheduling";
    Frames(1);
    EXPECT_EQ(Teams(members), (std::vector<int>{1, 0}));
    EXPECT_FALSE(members[1]->IsVictim()) << "the flag is cleared once the member is neutral";
}

TEST_F(CutoffTest, TheMatchChecksEveryTeamFromFiveSecondsOnAboutOnceASecond) {
    const std::vector<MinionBase*> members = StandingCrowd({{0, -5}, {40, 0}});
    MinionLeader& bot = Leader(200, 0);
    const std::vector<MinionBase*> bots = Crowd(bot, 2);
    for (MinionBase* member : bots)
        member->PlayIdleAnim();
    Seconds(4.8f);
    EXPECT_EQ(members[1]->GetTeamID(), TeamId::Player) << "not checked before 5 s";
    Seconds(0.4f);
    EXPECT_EQ(members[1]->GetTeamID(), TeamId::Neutral);

    // A leader that runs away loses its whole crowd at the next check.
    Place(*bot.Owner(), 260, 0);
    Seconds(1.1f);
    EXPECT_EQ(Teams(bots), (std::vector<int>{0, 0}));
    EXPECT_EQ(members[0]->GetTeamID(), TeamId::Player);
}

// A second check of one team replaces the first one's job: the first then receives a graph
// built from fewer records than it copied. It must drop that result, not read past it.
TEST_F(CutoffTest, AResultForOtherRecordsIsDroppedWithAnError) {
    const std::vector<MinionBase*> members = StandingCrowd({{0, -5}, {0, -10}, {40, 0}});
    std::vector<std::string> errors;
    Console::SetSink([&errors](Console::Level level, std::string_view line) {
        if (level == Console::Level::Error)
            errors.emplace_back(line);
    });
    CheckPlayersTeam();
    members[1]->MinionLost();
    CheckPlayersTeam();
    Frames(1);
    Console::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cut-off check of team 1"), std::string::npos) << errors[0];
    EXPECT_EQ(Teams(members), (std::vector<int>{1, 0, 1})) << "the far member stays until a sound check";
    Seconds(1.1f);
    EXPECT_EQ(Teams(members), (std::vector<int>{1, 0, 0})) << "the next check of the team applies";
}

TEST_F(CutoffTest, NobodyIsLostOnceTheMatchIsOver) {
    const std::vector<MinionBase*> members = StandingCrowd({{0, -5}, {40, 0}});
    Game().GameOver(false);
    CheckPlayersTeam();
    Seconds(7);
    EXPECT_EQ(Teams(members), (std::vector<int>{1, 1}));
}

// The scene reload after a match destroys the registry while a team's job may be on a
// worker: the job is finished before its arrays go, and the next match starts clean.
TEST_F(CutoffTest, TheRegistryGoesWithAJobInFlight) {
    std::vector<Vector2> spots;
    for (int i = 0; i < 400; ++i)
        spots.push_back({static_cast<float>(i % 20) * 3 - 30, -3 - static_cast<float>(i / 20) * 3});
    StandingCrowd(spots);
    CheckPlayersTeam();
    engine.LoadSceneNow(0);
    Frames(2);
    EXPECT_EQ(Minions().GetNbTeam(), 0);
}
