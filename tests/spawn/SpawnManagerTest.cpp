/*
 * Runs a SpawnManager on small hand-made maps and checks where leaders, scattered minions,
 * formations and timed refills end up, and how a population moves to another map. TestMap
 * describes a layout, Build turns it into scene objects and wires the spawner to them, and Init
 * places the leaders and fills the pool. Tests then read the units back from the map's container,
 * where inactive ones stand for the pool. Tuning and map settings have to be in place before Init.
 * Formations need a few frames to settle, and refilling starts only with GameStart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/actors/IA.h"
#include "game/actors/Player.h"
#include "game/content/Tuning.h"
#include "game/crowd/GameTag.h"
#include "game/flow/FollowTarget.h"
#include "game/maps/MapBuilder.h"
#include "game/maps/MapInfo.h"
#include "game/progress/RankManager.h"
#include "game/scene/MatchWiring.h"
#include "game/spawn/MapTemplate.h"
#include "game/spawn/SpawnManager.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/SceneObstacles.h"
#include "tests/flow/MatchScene.h"

namespace {

// A square of 100 with its spawn points on a circle of radius 40, one scatter zone in the
// middle and a row of interest points.
MapTemplate TestMap(int spawnPoints) {
    MapTemplate map;
    map.name = "TestTown";
    map.size = 100;
    map.walls = {2, 2, {}};
    for (int i = 0; i < spawnPoints; ++i) {
        // Points are spread evenly from angle 0: four give (40, 0), (0, 40), (-40, 0) and (0,
        // -40), two give (40, 0) and (-40, 0). Several tests count on these places.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(spawnPoints);
        map.spawners.push_back({40 * std::cos(angle), 40 * std::sin(angle), DIRECTION::TOP});
    }
    map.botSpawns.push_back({0, 0, 20});
    // Point i lies at x = 3i - 45, so x alone tells which point was used: 30 means point 25.
    for (int i = 0; i < 30; ++i)
        map.interestPoints.push_back({static_cast<float>(i * 3 - 45), 10});
    return map;
}

// Callers compare with values such as 270, so the angle is expected in the range from 0 to 360 and
// not as -90.
float ZAngle(const Transform& transform) {
    return transform.eulerAngles().z;
}

} // namespace

// The three pointers belong to the latest Build. A test that loads the scene again for each case
// has to build again before it uses them.
class SpawnManagerTest : public MatchScene {
protected:
    SpawnManager* spawner = nullptr;
    MapInfo* map = nullptr;
    Pathfinder* pathfinder = nullptr;

    // The spawner and its map as the scene assembly wires them; Init populates.
    SpawnManager& Build(const MapTemplate& layout, int nbInit, int nbMax) {
        // The spawner is added before its references are assigned, so the scope stays open until
        // everything is wired.
        const Engine::BuildScope scope(engine);
        map = &MapBuilder::Build(layout);
        pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
        pathfinder->obstacleSource = SceneObstacles::Tagged(GameTag::Obstacle);
        pathfinder->graphSettings.width = pathfinder->graphSettings.depth = 50;
        spawner = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        MatchWiring::ConnectSpawner(*spawner);
        spawner->references = {map, UnitTemplates::Minion(bodies), UnitTemplates::Leader(bodies),
                               UnitTemplates::Crown(Color::yellow(), Color::red()),
                               GameObject::Find("CameraRig")};
        // The first count is scattered by Init and the rest of the maximum waits in the pool: 40
        // and 100 leave 60 pooled, even when some of the 40 find no room.
        spawner->nbMinionInitSpawn = nbInit;
        spawner->population.nbMinionMax = nbMax;
        return *spawner;
    }

    // With both counts left at 0 the map gets its leaders and no minions, unless the layout brings
    // a population of its own.
    SpawnManager& Populate(const MapTemplate& layout, int nbInit = 0, int nbMax = 0) {
        Build(layout, nbInit, nbMax).Init();
        return *spawner;
    }

    // The units under the map's container that are not leaders.
    std::vector<MinionBase*> Units(bool active) const {
        std::vector<MinionBase*> units;
        // Looks at direct children only, so a formation member still riding under its leader is
        // not counted until it has moved to the container.
        for (Transform* child : map->MinionContent->transform().children())
            if (auto* unit = child->gameObject().GetComponent<MinionBase>())
                if (!unit->GetComponent<MinionLeader>() && child->gameObject().activeSelf() == active)
                    units.push_back(unit);
        return units;
    }
    // Matches the pool only while no unit has been taken out of play. Neutrals dropped by
    // InitNewMap are inactive too, so the tests on moving maps count by spawning until nothing
    // comes back.
    int Pooled() const { return static_cast<int>(Units(false).size()); }
};

// In the rows listed, an even place p sits at p/2 - 1 and an odd one at -(p - 1)/2, except that
// member 0 has 1 instead of -1. Each full eight moves the row back by one: member 16 opens row 2,
// at x = -1 and y = -2.5 - 2 = -4.5.
TEST(FormationOffset, RowsOfEightAlternateSidesOneUnitFurtherBackEachRow) {
    const std::vector<Vector2> expected{{1, -2.5f},  {0, -2.5f}, {0, -2.5f},  {-1, -2.5f}, {1, -2.5f},
                                        {-2, -2.5f}, {2, -2.5f}, {-3, -2.5f}, {-1, -3.5f}, {0, -3.5f}};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        const Vector2 offset = SpawnManager::FormationOffset(i);
        EXPECT_FLOAT_EQ(offset.x, expected[static_cast<size_t>(i)].x) << "member " << i;
        EXPECT_FLOAT_EQ(offset.y, expected[static_cast<size_t>(i)].y) << "member " << i;
    }
    EXPECT_FLOAT_EQ(SpawnManager::FormationOffset(15).x, -3);
    EXPECT_FLOAT_EQ(SpawnManager::FormationOffset(16).x, -1);
    EXPECT_FLOAT_EQ(SpawnManager::FormationOffset(16).y, -4.5f);
}

TEST_F(SpawnManagerTest, OneLeaderPerSpawnPointUpToTheTeamCountAndAtLeastThePlayer) {
    struct Case {
        int spawnPoints, teamCount, leaders;
    };
    // The count is the smaller of spawn points and TeamCount, but at least 1: 12 points with 10
    // teams give 10 leaders, and a TeamCount of 0 still gives the player.
    for (const Case c : {Case{4, 10, 4}, Case{12, 10, 10}, Case{4, 0, 1}, Case{1, 10, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.spawnPoints << " spawn points, TeamCount " << c.teamCount);
        // Every case starts from a newly loaded scene, so leaders of the previous case are not
        // counted in this one.
        engine.LoadSceneNow(0);
        Frames(30);
        Tuning::Get().TeamCount = c.teamCount;
        const MapTemplate layout = TestMap(c.spawnPoints);
        Populate(layout);
        ASSERT_EQ(Minions().GetNbTeam(), c.leaders);
        std::set<std::pair<float, float>> spots;
        for (int team = 1; team <= c.leaders; ++team) {
            const MinionLeader& leader = *Minions().GetLeader(TeamId{team});
            const Vector3 at = leader.transform().position();
            EXPECT_FLOAT_EQ(at.z, -0.5f);
            EXPECT_EQ(leader.transform().parent(), &map->MinionContent->transform());
            // Rounding takes out the noise of the sine and cosine. The spawn points stay distinct
            // after it, so a set smaller than the number of leaders means a shared point.
            spots.insert({std::round(at.x), std::round(at.y)});
            EXPECT_EQ(leader.IsPlayer(), team == 1);
            // Each leader carries both the player's control and the bot's, and exactly one of the
            // two is enabled.
            EXPECT_EQ(leader.GetComponent<Player>()->enabled(), team == 1);
            EXPECT_EQ(leader.GetComponent<IA>()->enabled(), team != 1);
            const GameObject* crown = leader.Crown();
            ASSERT_NE(crown, nullptr);
            EXPECT_FALSE(crown->activeSelf());
            EXPECT_EQ(crown->GetComponent<FollowTarget>()->Target(), &leader.gameObject());
        }
        EXPECT_EQ(static_cast<int>(spots.size()), c.leaders) << "two leaders on one spawn point";
        EXPECT_EQ(Minions().Player.get(), &Minions().GetLeader(TeamId::Player)->gameObject());
        EXPECT_TRUE(map->Map->activeSelf());
    }
}

TEST_F(SpawnManagerTest, PlayerStartingEdgeTurnsTheLeaderAndTheRigHalfATurnApart) {
    struct Case {
        DIRECTION edge;
        float heading, rig;
    };
    // A unit runs along its +y, so each heading points into the map: 180 runs down from the top
    // edge, 270 runs right from the left edge. The rig is the heading plus 180, brought back below
    // 360: 270 + 180 = 450 gives 90.
    for (const Case c : {Case{DIRECTION::TOP, 180, 0}, Case{DIRECTION::LEFT, 270, 90},
                         Case{DIRECTION::RIGHT, 90, 270}, Case{DIRECTION::BOTTOM, 0, 180}}) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        engine.LoadSceneNow(0);
        Frames(30);
        MapTemplate layout = TestMap(1);
        // With a single spawn point, the player is bound to get this one.
        layout.spawners[0] = {-30, 20, c.edge};
        Populate(layout);
        const Transform& player = Minions().Player->transform();
        EXPECT_NEAR(player.position().x, -30, 1e-4f);
        EXPECT_NEAR(player.position().y, 20, 1e-4f);
        EXPECT_NEAR(ZAngle(player), c.heading, 1e-3f);
        EXPECT_NEAR(ZAngle(GameObject::Find("CameraRig")->transform()), c.rig, 1e-3f);
        EXPECT_FLOAT_EQ(spawner->CamRotation(), c.rig);
    }
}

TEST_F(SpawnManagerTest, ScatterKeepsFiveUnitsFromEverySpawnPointTwoFromUnitsAndOffBuildings) {
    // Zones of no size put every candidate on one spot. Both spawn points are at (±40, 0);
    // TeamCount 1 uses only one of them.
    struct Case {
        const char* what;
        float spotX, spotY;
        int placed;
    };
    // The distance limit is inclusive: 35 is exactly 5 from the point at 40 and is accepted, while
    // 35.1 is not. The second case shows that a spawn point without a leader is kept clear as
    // well.
    for (const Case c : {Case{"4.9 from a spawn point", 40 - 4.9f, 0, 0},
                         Case{"4.9 from the other spawn point", -40 + 4.9f, 0, 0},
                         Case{"5 from a spawn point", 40 - 5.0f, 0, 1}, Case{"on a building", 0, 20, 0}}) {
        SCOPED_TRACE(c.what);
        engine.LoadSceneNow(0);
        Frames(30);
        Tuning::Get().TeamCount = 1;
        MapTemplate layout = TestMap(2);
        layout.botSpawns = {{c.spotX, c.spotY, 0}};
        layout.buildings.push_back({{0, 20, 6, 6}, 5, {}});
        // The first minion placed blocks the spot for the next four.
        Populate(layout, 5, 5);
        EXPECT_EQ(static_cast<int>(Units(true).size()), c.placed);
        EXPECT_EQ(Pooled(), 0) << "the pool never makes up for minions that found no room";
        // Counts every scatter attempt that failed: 4 where the first minion took the only spot, 5
        // where even that one was refused.
        EXPECT_EQ(spawner->UnplacedMinions(), 5 - c.placed);
    }
}

TEST_F(SpawnManagerTest, ScatteredMinionsAreNeutralAndApartAndTheRestWaitInThePool) {
    Tuning::Get().TeamCount = 3;
    Populate(TestMap(3), 40, 100);
    const std::vector<MinionBase*> scattered = Units(true);
    // Not all 40 need to fit: the zone has a radius of 20 and each minion wants 2 units to itself,
    // so some may find no spot.
    EXPECT_GT(scattered.size(), 30u);
    for (size_t a = 0; a < scattered.size(); ++a) {
        const Vector3 at = scattered[a]->transform().position();
        EXPECT_EQ(scattered[a]->GetTeamID(), TeamId::Neutral);
        EXPECT_FLOAT_EQ(at.z, 0);
        EXPECT_LE(std::hypot(at.x, at.y), 20.0f + 1e-3f) << "outside its zone";
        EXPECT_NEAR(ZAngle(scattered[a]->transform()), 180, 1e-3f);
        for (size_t b = a + 1; b < scattered.size(); ++b)
            EXPECT_GE(Vector3::Distance(at, scattered[b]->transform().position()), 2.0f);
    }
    EXPECT_EQ(Pooled(), 60);
}

TEST_F(SpawnManagerTest, FormationStandsBehindTheLeaderThenSettlesInTheMapContainer) {
    Populate(TestMap(1), 0, 30);
    MinionLeader& leader = *Minions().GetLeader(TeamId::Player);
    leader.transform().SetPositionAndRotation({5, 5, -0.5f}, Quaternion::Euler(0, 0, 90));

    spawner->SpawnAdditionalMinionsForTeam(10, TeamId::Player, leader.transform(), false);
    // Taken before a frame runs, while the members are still children of the leader. A few frames
    // later they have moved to the map's container and would be missed here.
    const std::vector<Transform*> members = leader.transform().children();
    std::vector<MinionBase*> placed;
    for (Transform* child : members)
        if (auto* unit = child->gameObject().GetComponent<MinionBase>())
            placed.push_back(unit);
    ASSERT_EQ(placed.size(), 10u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const Vector3 local = placed[i]->transform().localPosition();
        const Vector2 nominal = SpawnManager::FormationOffset(static_cast<int>(i));
        // Each member may stand up to half a unit off its nominal place on either axis, so the
        // front row is 2 to 3 units behind the leader.
        EXPECT_LE(std::abs(local.x - nominal.x), 0.5f) << "member " << i;
        EXPECT_LE(std::abs(local.y - nominal.y), 0.5f) << "member " << i;
        EXPECT_FLOAT_EQ(placed[i]->GetRigidbody()->drag(), 14);
    }
    EXPECT_EQ(Pooled(), 20);

    Frames(3);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 10);
    for (MinionBase* unit : placed) {
        // Changing the parent must leave the world position alone, or the members would jump away
        // from their places behind the leader.
        EXPECT_EQ(unit->transform().parent(), &map->MinionContent->transform());
        // The leader runs along its +y, which Euler z = 90 turns toward -x: behind is +x.
        EXPECT_GT(unit->transform().position().x, 5 + 1.0f);
        EXPECT_FALSE(unit->IsRunning());
    }
}

TEST_F(SpawnManagerTest, EachCrowdStartsWithTheRewardOfItsLeadersRank) {
    auto* ranks = GameObject::Create("RankManager")->AddComponent<RankManager>();
    // The third value is the reward, so ranks 0, 1 and 2 bring 3, 5 and 7 minions. The table is in
    // place before Populate, so leaders get their ranks and crowds from it.
    ranks->RankInfos = {{{}, 10, 3, {}, {}}, {{}, 20, 5, {}, {}}, {{}, 30, 7, {}, {}}};
    Tuning::Get().TeamCount = 7;
    Populate(TestMap(7), 0, 40);
    Frames(3);
    // A player of rank 0: the bots get 0, 0, 0, 0, 1, 1.
    const std::vector<int> expectedRanks{0, 0, 0, 0, 0, 1, 1};
    for (int team = 1; team <= 7; ++team) {
        SCOPED_TRACE(team);
        const int rank = Minions().GetLeader(TeamId{team})->Rank();
        EXPECT_EQ(rank, expectedRanks[static_cast<size_t>(team - 1)]);
        EXPECT_EQ(Minions().GetTeamSize(TeamId{team}), ranks->RankInfos[static_cast<size_t>(rank)].reward);
    }
    // Teams 1 to 5 have rank 0 and take 3 each, teams 6 and 7 have rank 1 and take 5 each: 40 - 15
    // - 10 leaves 15.
    EXPECT_EQ(Pooled(), 40 - 5 * 3 - 2 * 5);
}

TEST_F(SpawnManagerTest, FormationStopsWhenThePoolRunsOut) {
    Populate(TestMap(1), 0, 3);
    // Asks for 10 with 3 in the pool: the three arrive and the rest of the request is dropped. The
    // team size does not include the leader.
    spawner->SpawnAdditionalMinionsForTeam(10, TeamId::Player,
                                           Minions().GetLeader(TeamId::Player)->transform(), false);
    Frames(3);
    EXPECT_EQ(Minions().GetTeamSize(TeamId::Player), 3);
    // An empty pool gives a null pointer, which the counting loops further down use as their end.
    EXPECT_EQ(spawner->SpawnAtPosition({0, 0, 0}), nullptr);
}

TEST_F(SpawnManagerTest, AnimatedArrivalsComeOneAfterAnotherAndStopHalfASecondLater) {
    Populate(TestMap(1), 0, 10);
    spawner->SpawnPlayerAdditionalFromRV(10);
    std::vector<MinionBase*> members;
    for (Transform* child : Minions().GetLeader(TeamId::Player)->transform().children())
        if (auto* unit = child->gameObject().GetComponent<MinionBase>())
            members.push_back(unit);
    ASSERT_EQ(members.size(), 10u);

    const float start = Time::time;
    // -1 marks a member that has not stopped yet. If it never stops, the value stays and fails the
    // lower bound below.
    std::vector<float> stoppedAt(members.size(), -1);
    // Sixty frames are about two seconds, well past the last expected stop at 9 * 0.05 + 0.5 =
    // 0.95 s.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (size_t i = 0; i < members.size(); ++i)
            if (stoppedAt[i] < 0 && members[i]->GetRigidbody()->isKinematic())
                stoppedAt[i] = Time::time - start;
    }
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        // Two end-of-frame waits, then 0.05 s per place in the row, then half a second.
        const float expected = static_cast<float>(i) * 0.05f + 0.5f;
        EXPECT_GE(stoppedAt[i], expected);
        // The slack covers the two end-of-frame waits and the fact that a timed wait can only end
        // on a frame.
        EXPECT_LE(stoppedAt[i], expected + 4 * kFrame);
    }
    // The tenth member starts nine places after the first, and 9 * 0.05 s is 0.45 s.
    EXPECT_NEAR(stoppedAt.back() - stoppedAt.front(), 0.45f, 2 * kFrame);
}

TEST_F(SpawnManagerTest, InterestCursorStepsTwentyFivePlacesAround) {
    Populate(TestMap(1));
    // The cursor wraps at the 30 points: 0 + 25 = 25, then 50 becomes 20, 45 becomes 15 and 40
    // becomes 10.
    for (const int index : {25, 20, 15, 10}) {
        const Vector3 at = spawner->GetRandomPosition();
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(index * 3 - 45));
        EXPECT_FLOAT_EQ(at.y, 10);
        EXPECT_FLOAT_EQ(at.z, 1);
    }
}

TEST_F(SpawnManagerTest, RefillPlacesAtMostOneMinionPerFrameOnInterestPoints) {
    // An interval far below a frame still places a single minion each frame.
    Tuning::Get().GameTimerDuration = 1;
    Populate(TestMap(1), 0, 100);
    Frames(2);
    EXPECT_EQ(Pooled(), 100) << "no refill on the home screen";
    Game().GameStart();
    std::set<const MinionBase*> placed;
    for (int frame = 1; frame <= 5; ++frame) {
        Frames(1);
        EXPECT_EQ(Pooled(), 100 - frame);
        // The newcomer has not walked yet: it stands on an interest point.
        for (const MinionBase* unit : Units(true))
            if (placed.insert(unit).second) {
                // Checked once per unit, in the frame it appears, because it walks off afterwards.
                // Adding 45 undoes the shift in the layout, which leaves a multiple of 3.
                const Vector3 at = unit->transform().position();
                EXPECT_FLOAT_EQ(at.y, 10);
                EXPECT_FLOAT_EQ(at.z, -0.5f);
                EXPECT_FLOAT_EQ(std::fmod(at.x + 45, 3), 0);
            }
    }
}

TEST_F(SpawnManagerTest, RefillAtTheDefaultRateTakesEverySecondFrame) {
    // 1400 pooled minions over five sixths of 90 s: one every 0.0536 s, so at 30 frames a
    // second the interval is crossed on every second frame.
    Populate(TestMap(1), 0, 1400);
    Game().GameStart();
    Frames(30);
    // Two frames last 0.0667 s and the 0.0131 s beyond the interval is not carried over. If it
    // were, a full second would place 18 minions and not 15.
    EXPECT_EQ(Pooled(), 1400 - 15);
}

TEST_F(SpawnManagerTest, AMapsOwnCountAndScheduledRefillReplaceTheSpawnersAndPlaceSeveralAFrame) {
    // 300 pooled over five sixths of a one-second match: 360 a second, 12 a frame.
    Tuning::Get().GameTimerDuration = 1;
    MapTemplate layout = TestMap(1);
    // The map's 300 win over the 1000 passed to Populate. The next value is the share of the match
    // the refill is spread over, and the flag selects the scheduled refill.
    layout.population = MapPopulation{300, 0.8333333f, true};
    Populate(layout, 0, 1000);
    EXPECT_EQ(Pooled(), 300);
    Game().GameStart();
    // Fifteen frames are half a second, and at 360 a second that makes 180 minions.
    Frames(15);
    EXPECT_NEAR(Pooled(), 300 - 180, 1) << "the time beyond each interval is kept";
    // A full second is now over, past the 0.8333 s in which the schedule hands out all 300.
    Frames(15);
    EXPECT_EQ(Pooled(), 0);
}

TEST_F(SpawnManagerTest, PopulatingScansThePathGrid) {
    Build(TestMap(1), 10, 10);
    // Building alone does not scan, so a graph found after Init was made by Init, with the map's
    // obstacles already standing.
    ASSERT_EQ(pathfinder->graph(), nullptr);
    spawner->Init();
    EXPECT_NE(pathfinder->graph(), nullptr);
}

// The placer wakes when the map is first shown, so a map that is never played draws nothing.
TEST_F(SpawnManagerTest, AMapsRandomObstaclesArePlacedWhenItIsPopulatedClearOfTheLeaders) {
    engine.LoadSceneNow(0);
    Frames(30);
    Tuning::Get().TeamCount = 4;
    MapTemplate layout = TestMap(4);
    layout.obstacles = MapTemplate::RandomObstacles{60, Color::white(), 3};
    Build(layout, 10, 10);
    ASSERT_NE(map->Obstacles.get(), nullptr);
    // The container exists after Build but stays empty until Init shows the map.
    EXPECT_TRUE(map->Obstacles->transform().children().empty());
    spawner->Init();
    const std::vector<Transform*> obstacles = map->Obstacles->transform().children();
    EXPECT_GT(obstacles.size(), 20u);
    for (const Transform* obstacle : obstacles) {
        EXPECT_EQ(obstacle->gameObject().tag(), GameTag::Obstacle);
        for (int team = 1; team <= Minions().GetNbTeam(); ++team) {
            // Leaders and obstacles stand at different z, so both points are flattened to z = 0
            // and only the distance on the ground counts.
            const Vector3 leader = Minions().GetLeader(TeamId{team})->transform().position();
            EXPECT_GT(Vector3::Distance({leader.x, leader.y, 0},
                                        {obstacle->position().x, obstacle->position().y, 0}),
                      10)
                << "team " << team;
        }
    }
}

// ---- moving the population onto another map ----

class InitNewMapTest : public SpawnManagerTest {
protected:
    // Takes the layout by value because it changes the name, which sets the second map apart from
    // the first one in the scene.
    MapInfo* BuildOther(MapTemplate layout) {
        const Engine::BuildScope scope(engine);
        layout.name = "Other";
        MapInfo& other = MapBuilder::Build(layout);
        // Hidden while the build scope is still open, so the map is first shown by InitNewMap.
        other.Map->SetActive(false);
        return &other;
    }
    static std::vector<Vector3> LeaderSpots(int teams) {
        std::vector<Vector3> spots;
        for (int team = 1; team <= teams; ++team)
            spots.push_back(MinionManager::Get().GetLeader(TeamId(team))->transform().position());
        return spots;
    }
};

TEST_F(InitNewMapTest, AMapWithFewerSpawnPointsTakesEveryLeaderAndTheCrowdRidesAlong) {
    engine.LoadSceneNow(0);
    Frames(30);
    Tuning::Get().TeamCount = 5;
    const MapTemplate first = TestMap(5);
    Populate(first, 0, 20);
    MinionLeader& player = *Minions().GetLeader(TeamId::Player);
    spawner->SpawnAdditionalMinionsForTeam(5, TeamId::Player, player.transform(), false);
    Frames(3);
    std::vector<Vector3> offsets;
    // Kept in the leader's own space, so the comparison after the move holds wherever the leader
    // lands and whichever way it then faces.
    for (const MinionBase* member : Units(true))
        offsets.push_back(player.transform().InverseTransformPoint(member->transform().position()));
    ASSERT_EQ(offsets.size(), 5u);

    MapTemplate smaller = TestMap(2); // points at (40, 0) and (-40, 0), on a TOP edge
    MapInfo* other = BuildOther(smaller);
    MapInfo* old = map;
    spawner->InitNewMap(*other);
    EXPECT_FALSE(old->Map->activeSelf());
    EXPECT_TRUE(other->Map->activeSelf());
    const std::vector<Vector3> after = LeaderSpots(5);
    std::set<std::pair<float, float>> spots;
    for (int team = 1; team <= 5; ++team) {
        const Vector3 at = after[static_cast<size_t>(team - 1)];
        EXPECT_EQ(Minions().GetLeader(TeamId(team))->transform().parent(), &other->MinionContent->transform())
            << "team " << team << " stands on the map shown";
        EXPECT_NEAR(at.y, 0, 0.01f) << "team " << team << " keeps to the edge of its spawn point";
        spots.insert({std::round(at.x), std::round(at.y)});
    }
    EXPECT_EQ(spots.size(), 5u) << "no two leaders share a spot";
    // Beyond the two points, the others share them from the last one back, each a step further in.
    const float last = after[1].x;
    // Either point can be the last, since the order is shuffled. If team 2 stands at 40, team 3
    // gets 30, team 4 gets -30 on the other point and team 5 gets 20.
    EXPECT_NEAR(after[2].x, last > 0 ? last - 10 : last + 10, 0.01f);
    EXPECT_NEAR(after[3].x, -(after[2].x), 0.01f);
    EXPECT_NEAR(after[4].x, last > 0 ? last - 20 : last + 20, 0.01f);
    // Units reads the container of the map held here, so it has to be switched before the members
    // are collected.
    map = other;
    const std::vector<MinionBase*> members = Units(true);
    ASSERT_EQ(members.size(), 5u);
    for (size_t i = 0; i < members.size(); ++i) {
        const Vector3 offset = player.transform().InverseTransformPoint(members[i]->transform().position());
        EXPECT_NEAR(Vector3::Distance(offset, offsets[i]), 0, 0.01f) << "member " << i;
        EXPECT_EQ(members[i]->gameObject().name(), "Stored team 1");
    }
    EXPECT_EQ(Minions().Player.get(), &player.gameObject());
}

TEST_F(InitNewMapTest, ANeutralWithNoFreeSpotLeavesPlayAndThePoolKeepsItsUnits) {
    engine.LoadSceneNow(0);
    Frames(30);
    Populate(TestMap(4), 10, 15);
    // Collected before the move. The units are switched off and not destroyed, so the pointers can
    // still be read afterwards.
    std::vector<MinionBase*> neutrals = Units(true);
    ASSERT_EQ(neutrals.size(), 10u);
    MapTemplate blocked = TestMap(4);
    blocked.buildings.push_back({{0, 0, 60, 60}, 5, Color::white()}); // over the only scatter zone
    spawner->InitNewMap(*BuildOther(blocked));
    for (const MinionBase* unit : neutrals)
        EXPECT_FALSE(unit->gameObject().activeSelf());
    int placed = 0;
    // SpawnAtPosition does not look for free room, so the same spot serves for each call and the
    // loop ends only when the pool is empty.
    while (spawner->SpawnAtPosition({0, 0, 0}))
        ++placed;
    EXPECT_EQ(placed, 5) << "only the pooled units come back";
}

TEST_F(InitNewMapTest, ThePoolGrowsOrShrinksToTheCountOfTheMapMovedOnto) {
    engine.LoadSceneNow(0);
    Frames(30);
    MapTemplate small = TestMap(4);
    small.population = MapPopulation{20};
    Populate(small, 0, 0);
    MinionLeader& player = *Minions().GetLeader(TeamId::Player);
    spawner->SpawnAdditionalMinionsForTeam(5, TeamId::Player, player.transform(), false);
    Frames(3);
    MapTemplate large = TestMap(4);
    large.population = MapPopulation{60};
    MapInfo* first = map;
    spawner->InitNewMap(*BuildOther(large));
    // The pool is sized for 60 on the way out and for 20 on the way back. Five of the 20 are
    // already in the player's crowd, so 15 remain to be spawned.
    spawner->InitNewMap(*first);
    Frames(1);
    int placed = 0;
    while (spawner->SpawnAtPosition({0, 0, 0}))
        ++placed;
    EXPECT_EQ(placed, 15) << "the five members taken before stay out of the pool";
    EXPECT_EQ(Units(true).size(), 20u);
}

TEST_F(InitNewMapTest, GoingToAnotherMapAndBackReshufflesTheSpawnPoints) {
    engine.LoadSceneNow(0);
    Frames(30);
    Tuning::Get().TeamCount = 10;
    Populate(TestMap(12), 0, 0);
    MapInfo* first = map;
    const std::vector<Vector3> start = LeaderSpots(10);
    MapInfo* other = BuildOther(TestMap(12));
    spawner->InitNewMap(*other);
    spawner->InitNewMap(*first);
    const std::vector<Vector3> back = LeaderSpots(10);
    // Compared team by team, so it is enough that some leaders swapped points, even if the same
    // points are in use.
    EXPECT_NE(start, back);
    // Twelve points for ten leaders means nobody has to share one and step inward, so every leader
    // is still on the circle of radius 40.
    for (const Vector3& at : back)
        EXPECT_NEAR(std::hypot(at.x, at.y), 40, 0.01f);
    const float expected = spawner->CamRotation();
    EXPECT_FLOAT_EQ(ZAngle(GameObject::Find("CameraRig")->transform()), expected);
}
