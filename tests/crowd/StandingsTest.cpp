/*
 * Builds crowds of chosen sizes and checks what the registry behind Minions() makes of them: the
 * order of the leaders, the kill counts, the one crown shown and the release of the bots' crowds.
 * Teams() numbers the leaders from 1 in the order of its sizes, so index i of its result is team i
 * + 1 and index 0 is the player. OrderedTeams() turns the registry's ranking into plain ids to
 * compare. Tests that need a second match call Reload(), after which leaders must be built again.
 */
#include "tests/crowd/CrowdScene.h"

#include <utility>
#include <vector>

// Kills, the ordering of the crowds, the crown and the release of the bots' crowds.
class StandingsTest : public CrowdScene {
protected:
    // One leader per size, 60 apart so that no two crowds meet.
    std::vector<MinionLeader*> Teams(const std::vector<int>& sizes) {
        std::vector<MinionLeader*> leaders;
        for (size_t i = 0; i < sizes.size(); ++i) {
            MinionLeader& leader = Leader(60.0f * static_cast<float>(i), 0);
            Crowd(leader, sizes[i]);
            leaders.push_back(&leader);
        }
        return leaders;
    }

    std::vector<int> OrderedTeams() {
        std::vector<int> teams;
        for (const Ref<MinionLeader>& leader : Minions().GetOrderedLeaderList())
            teams.push_back(leader->GetTeamID().id());
        return teams;
    }

    // A new scene for the next case of a table: a fresh registry and an empty store.
    void Reload() {
        // The store is emptied before the load, so that nothing saved by the case before is there
        // when the new scene starts; the frame afterwards lets that scene run once before leaders
        // are added.
        Prefs::DeleteAll();
        engine.LoadSceneNow(0);
        Frames(1);
    }
};

TEST_F(StandingsTest, CrowdsAreOrderedLargestFirstAndLaterTeamsFirstAmongEquals) {
    // Sizes are listed in team order. {5, 5, 8, 0} makes teams 1 to 4: the 8 puts team 3 first,
    // the tie at 5 puts team 2 before team 1, and the empty team 4 still appears, last.
    const struct {
        const char* name;
        std::vector<int> sizes;
        std::vector<int> expected;
    } cases[] = {
        {"5, 5, 8, 0", {5, 5, 8, 0}, {3, 2, 1, 4}},
        {"all equal: reverse team order", {0, 0, 0}, {3, 2, 1}},
        {"growing", {1, 2, 3}, {3, 2, 1}},
        {"shrinking", {3, 2, 1}, {1, 2, 3}},
        {"the player behind bots of its size", {2, 1, 2, 2}, {4, 3, 1, 2}},
    };
    for (const auto& c : cases) {
        Reload();
        Teams(c.sizes);
        EXPECT_EQ(OrderedTeams(), c.expected) << c.name;
        // Checked after the ordering on purpose: ranking must work on a copy, or looking up the
        // player's leader could return whoever came first.
        EXPECT_EQ(Minions().GetLeader(TeamId::Player)->GetTeamID(), TeamId::Player)
            << c.name << ": the registry's list is untouched";
    }
}

TEST_F(StandingsTest, FrozenSizesDecideTheOrderAndDeadLeadersAreSortedLikeTheRest) {
    const std::vector<MinionLeader*> leaders = Teams({4, 2, 3});
    // leaders[1] is team 2, the smallest with 2 members. It stays in the list after its death and
    // comes last for its size alone.
    leaders[1]->Dead(TeamId{3});
    EXPECT_EQ(OrderedTeams(), (std::vector<int>{1, 3, 2}));
    // The freeze has to come before the changes below. Without it team 3 would grow from 3 to 8
    // members and pass team 1, which has 4 at most, giving an order that starts with 3.
    Minions().SetFinalScoreList();
    Crowd(*leaders[2], 5);
    Minions().GetMinionsDatas(TeamId::Player).front()->minion->MinionLost();
    EXPECT_EQ(OrderedTeams(), (std::vector<int>{1, 3, 2})) << "joins and losses after the end change nothing";
}

TEST_F(StandingsTest, KillsAreCountedPerTeamAndEachIsAnnouncedWithTheCount) {
    std::vector<std::pair<int, int>> booked;
    const GameObject& listener = *GameObject::Create("Listener");
    Minions().events.KillBooked.Connect(
        listener, [&booked](TeamId team, int kills) { booked.emplace_back(team.id(), kills); });
    // Kills of different teams are interleaved to show that each count runs on its own: the third
    // kill is team 1's second and is announced as {1, 2}.
    for (const int killer : {1, 2, 1, 3, 2})
        Minions().RegisterKill(TeamId{killer});
    EXPECT_EQ(Minions().GetNbKill(TeamId::Player), 2);
    EXPECT_EQ(Minions().GetNbKill(TeamId{2}), 2);
    EXPECT_EQ(Minions().GetNbKill(TeamId{3}), 1);
    EXPECT_EQ(Minions().GetNbKill(TeamId{7}), 0) << "a team that never killed";
    EXPECT_EQ(booked, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}, {3, 1}, {2, 2}}));
    Reload();
    EXPECT_EQ(Minions().GetNbKill(TeamId::Player), 0) << "a new match counts afresh";
}

TEST_F(StandingsTest, OnlyTheCrownedLeaderWearsItsCrown) {
    const std::vector<MinionLeader*> leaders = Teams({0, 0, 0});
    std::vector<GameObject*> crowns;
    for (MinionLeader* leader : leaders) {
        crowns.push_back(GameObject::Create("Crown"));
        // Crowns start hidden, so that one found active later was shown by SetCrown().
        crowns.back()->SetActive(false);
        leader->SetCrown(crowns.back());
    }
    // Reads the crowns afresh at each call; entry i belongs to leaders[i].
    const auto worn = [&crowns] {
        std::vector<bool> shown;
        for (const GameObject* crown : crowns)
            shown.push_back(crown->activeSelf());
        return shown;
    };
    Minions().SetCrown(leaders[1]);
    EXPECT_EQ(worn(), (std::vector<bool>{false, true, false}));
    Minions().SetCrown(leaders[2]);
    EXPECT_EQ(worn(), (std::vector<bool>{false, false, true}));

    // Instantiated straight from the template instead of through Leader(), so the registry does
    // not know it. Crowning it must still take the crown off leaders[2].
    GameObject* stranger =
        Object::Instantiate(UnitTemplates::Leader(bodies), {0, 90, -0.5f}, Quaternion::identity());
    Minions().SetCrown(stranger->GetComponent<MinionLeader>());
    EXPECT_EQ(worn(), (std::vector<bool>{false, false, false})) << "a leader that is not registered";
    // Puts a crown on first, since all are hidden by now and the call with nullptr would otherwise
    // have nothing to remove.
    Minions().SetCrown(leaders[0]);
    Minions().SetCrown(nullptr);
    EXPECT_EQ(worn(), (std::vector<bool>{false, false, false})) << "no leader";
}

TEST_F(StandingsTest, BotsCrowdsStartRunningAndThePlayersStaysPut) {
    const std::vector<MinionLeader*> leaders = Teams({3, 3, 3});
    // All three crowds get the same held state, with drag, kinematic and idle, so that any
    // difference found below comes from InitAdditionalMinionsForIA().
    for (int team = 1; team <= 3; ++team)
        for (const auto& data : Minions().GetMinionsDatas(TeamId{team})) {
            data->rigid->SetDrag(5);
            data->rigid->SetIsKinematic(true);
            data->minion->PlayIdleAnim();
        }
    Minions().InitAdditionalMinionsForIA();
    for (int team = 1; team <= 3; ++team)
        for (const auto& data : Minions().GetMinionsDatas(TeamId{team})) {
            // Team 1 is the player's and must keep the drag of 5 and stay kinematic and idle;
            // teams 2 and 3 must have lost all three.
            const bool released = team > 1;
            EXPECT_EQ(data->rigid->drag(), released ? 0 : 5) << "team " << team;
            EXPECT_EQ(data->rigid->isKinematic(), !released) << "team " << team;
            EXPECT_EQ(data->minion->IsRunning(), released) << "team " << team;
        }
}
