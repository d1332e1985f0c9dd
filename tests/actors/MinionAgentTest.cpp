/*
 * Takes a wandering unit's agent through its cycle: a path comes in, UpdateVelocity steers toward
 * the current waypoint, and after the last one the unit stands and asks the path finder for
 * another. Some tests hand over paths and call UpdateVelocity themselves, one step at a time.
 * Others register the agent with the crowd and run frames, so that the first delay and the path
 * finder's answers play out. The body's velocity tells whether the unit walks, and pendingCount
 * whether a request is waiting.
 */
#include "game/actors/MinionAgent.h"

#include <vector>

#include "platform/jobs/JobSystem.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/Pathfinder.h"
#include "tests/crowd/CrowdScene.h"

namespace {

// The crowd scene with a path finder over an open 100×100 grid around the origin. Units
// stand at z = −0.5 as the spawner places them; waypoints lie on the ground, z = 0.
class MinionAgentTest : public CrowdScene {
protected:
    void SetUp() override {
        JobSystem::SetInline(true);
        CrowdScene::SetUp();
        pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
        pathfinder->graphSettings.width = pathfinder->graphSettings.depth = 50;
        pathfinder->obstacleSource = [] { return std::vector<ObstacleBox>{}; };
    }
    // The inline switch is static, so it would carry over into later tests of the same program if
    // it were not set back.
    void TearDown() override { JobSystem::SetInline(false); }

    static MinionAgent& Agent(MinionBase& unit) { return *unit.GetComponent<MinionAgent>(); }
    // Calls the path callback directly, so a test picks its own waypoints and needs neither a
    // scanned grid nor a request.
    static void Deliver(MinionAgent& agent, std::vector<Vector3> waypoints) {
        Path path;
        path.vectorPath = std::move(waypoints);
        agent.OnPathComplete(path);
    }
    static Vector3 Velocity(MinionBase& unit) { return Body(unit).velocity(); }
    // Walked by the crowd controller each frame, as the spawner registers it.
    static MinionAgent& Wandering(MinionBase& unit) {
        Minions().AddMinionAgent(Agent(unit));
        return Agent(unit);
    }

    Pathfinder* pathfinder = nullptr;
};

TEST_F(MinionAgentTest, WalksAtFourUnitsPerSecondFacingTheWay) {
    MinionBase& unit = Neutral(0, 0);
    MinionAgent& agent = Agent(unit);
    // The waypoint shares the unit's z of -0.5, so the direction has no z part and the whole speed
    // of 4 shows up in y.
    Deliver(agent, {{0, -30, -0.5f}});
    agent.UpdateVelocity();
    EXPECT_NEAR(Velocity(unit).x, 0, 1e-5f);
    EXPECT_NEAR(Velocity(unit).y, -4, 1e-5f);
    const Transform& body = unit.references.Avatar->transform();
    EXPECT_NEAR(Vector3::Distance(body.forward(), {0, -1, 0}), 0, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(body.up(), {0, 0, -1}), 0, 1e-5f) << "its head toward the camera";
}

// Closeness is measured in the map plane only; the next frame walks to the next waypoint.
TEST_F(MinionAgentTest, AWaypointCloserThanTwoUnitsInThePlaneCountsAsReached) {
    struct Case {
        Vector3 waypoint;
        bool reached;
    };
    // (1.9, 0, 6) is reached although it is over 6 units away in space, because only the 1.9 in
    // the plane counts. (1.5, 1.5) is not: each axis is below 2 but the length is about 2.12.
    const Case cases[] = {
        {{1.9f, 0, 0}, true},      {{1.9f, 0, 6}, true},     {{0, -1.9f, -4}, true},
        {{2.1f, 0, -0.5f}, false}, {{1.5f, 1.5f, 0}, false}, {{0.5f, 0.5f, 0}, true},
    };
    for (const Case& c : cases) {
        MinionBase& unit = Neutral(0, 0);
        MinionAgent& agent = Agent(unit);
        // No case waypoint has a negative x, so a velocity pointing left and up can only mean that
        // the agent has moved on to this one.
        const Vector3 next{-30, 30, 0};
        Deliver(agent, {c.waypoint, next});
        agent.UpdateVelocity();
        const Vector3 first = Velocity(unit);
        EXPECT_GT(first.x * c.waypoint.x + first.y * c.waypoint.y, 0) << "still walks toward it this frame";
        // No frame runs between the two calls, so the unit is still at the origin and a changed
        // direction comes from the choice of waypoint alone.
        agent.UpdateVelocity();
        const Vector3 second = Velocity(unit);
        const bool towardNext = second.x < 0 && second.y > 0;
        EXPECT_EQ(towardNext, c.reached) << c.waypoint.x << "," << c.waypoint.y << "," << c.waypoint.z;
        Object::DestroyImmediate(&unit.gameObject());
    }
}

TEST_F(MinionAgentTest, ReachingTheLastWaypointStandsOneFrameAndAsksForANewPath) {
    MinionBase& unit = Neutral(0, 0);
    MinionAgent& agent = Agent(unit);
    // At about 1.41 units this only waypoint is within reach from the start, so the first update
    // uses up the path and the second finds nothing left.
    Deliver(agent, {{1, 1, 0}});
    agent.UpdateVelocity();
    EXPECT_GT(Velocity(unit).magnitude(), 3) << "walks toward it for one frame";
    EXPECT_EQ(pathfinder->pendingCount(), 0);

    agent.UpdateVelocity();
    EXPECT_EQ(Velocity(unit), Vector3::zero());
    EXPECT_EQ(pathfinder->pendingCount(), 1);
    agent.UpdateVelocity();
    EXPECT_EQ(pathfinder->pendingCount(), 1) << "one request at a time";
}

TEST_F(MinionAgentTest, AFreshUnitStandsHalfASecondBeforeItsFirstRequest) {
    pathfinder->Scan();
    MinionBase& unit = Neutral(5, 5);
    Wandering(unit);
    // 14 frames end just before the half second and the 2 that follow pass it, at 16 / 30 = 0.53
    // s.
    Frames(14); // 0.47 s
    EXPECT_EQ(pathfinder->pendingCount(), 0);
    EXPECT_EQ(Velocity(unit), Vector3::zero());
    Frames(2);
    EXPECT_EQ(pathfinder->pendingCount(), 1);
    EXPECT_EQ(Velocity(unit), Vector3::zero()) << "until the path arrives";
}

// With no grid scanned every answer is an error.
TEST_F(MinionAgentTest, AnErrorPathLeavesTheUnitStandingWithoutNewRequests) {
    MinionBase& unit = Neutral(5, 5);
    MinionAgent& agent = Wandering(unit);
    Frames(20); // the first request has gone out and failed
    // Three more seconds, six times the first delay, give a repeated request ample time to show.
    Frames(90);
    EXPECT_EQ(pathfinder->pendingCount(), 0);
    EXPECT_EQ(Velocity(unit), Vector3::zero());
    EXPECT_NEAR(Vector3::Distance(unit.transform().position(), {5, 5, -0.5f}), 0, 1e-4f);

    // A new destination (the unit turning neutral again, a map change) asks again.
    agent.SetDestination();
    EXPECT_EQ(pathfinder->pendingCount(), 1);
    pathfinder->Scan();
    Frames(2);
    EXPECT_EQ(pathfinder->pendingCount(), 0);
    // Replaces whatever path the path finder answered with by one straight up, so that the
    // expected velocity is known.
    Deliver(agent, {{5, 30, 0}});
    Frames(1);
    EXPECT_GT(Velocity(unit).y, 3) << "walks again";
}

TEST_F(MinionAgentTest, AnInactiveWandererNeitherWalksNorAsks) {
    MinionBase& unit = Neutral(0, 0);
    MinionAgent& agent = Agent(unit);
    agent.Desactive();
    agent.UpdateVelocity();
    EXPECT_EQ(pathfinder->pendingCount(), 0);
    // A path that arrives while the agent is inactive is kept: after Active the unit walks it
    // without a second delivery.
    Deliver(agent, {{0, 30, 0}});
    agent.UpdateVelocity();
    EXPECT_EQ(Velocity(unit), Vector3::zero());
    agent.Active();
    agent.UpdateVelocity();
    EXPECT_GT(Velocity(unit).y, 3);
}

} // namespace
