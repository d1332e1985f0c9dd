/*
 * Checks how box colliders in a scene become flat rectangles that block paths. The tests place
 * tagged boxes through one helper, then either collect the footprints directly or let a pathfinder
 * scan them and ask for a route. A collider counts only if its object has the requested tag, the
 * object and its parent are active, and the collider itself is enabled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "platform/jobs/JobSystem.h"
#include "platform/pathfinding/PathSeeker.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/SceneObstacles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

namespace {

// The obstacle tag as a game numbers it, and another of its tags.
constexpr Tag kObstacle{Tag::FirstGameTag};
constexpr Tag kUnit{static_cast<uint8_t>(Tag::FirstGameTag) + 1};

class SceneObstaclesTest : public ::testing::Test {
protected:
    Engine engine;

    // The size is in the object's own space, so a scale set later multiplies it.
    GameObject* Box(Tag tag, const Vector3& position, const Vector3& size) {
        GameObject* object = GameObject::Create("box");
        object->SetTag(tag);
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }
};

TEST_F(SceneObstaclesTest, FootprintFollowsCentreScaleAndHeading) {
    // As a building under a turned, scaled parent: a 2 x 1 box centred 1 to the right of
    // its object, scaled by 2 along x, turned by 90 degrees: it covers x in [-0.5, 0.5]
    // and y in [0, 4] around the object at (10, 0).
    GameObject* parent = GameObject::Create("map");
    parent->transform().SetPosition({5, 0, 0});
    GameObject* object = Box(kObstacle, {10, 0, 0}, {2, 1, 3});
    // Parenting keeps the world position: the object stays at x = 10 and does not move to 15.
    object->transform().SetParent(&parent->transform());
    object->transform().SetLocalScale({2, 1, 1});
    object->transform().SetEulerAngles({0, 0, 90});
    object->GetComponent<BoxCollider>()->SetCenter({1, 0, -1.5f});
    const std::vector<ObstacleBox> boxes = SceneObstacles::Collect(kObstacle);
    ASSERT_EQ(boxes.size(), 1u);
    // The centre offset 1 is doubled by the scale and turned from x to y, giving (10, 0 + 2). The
    // size stays in the box's own axes, 4 by 1, and the angle carries the turn.
    EXPECT_NEAR(boxes[0].center.x, 10, 1e-5f);
    EXPECT_NEAR(boxes[0].center.y, 2, 1e-5f);
    EXPECT_NEAR(boxes[0].size.x, 4, 1e-5f);
    EXPECT_NEAR(boxes[0].size.y, 1, 1e-5f);
    EXPECT_NEAR(boxes[0].angle, std::numbers::pi_v<float> / 2, 1e-5f);
}

TEST_F(SceneObstaclesTest, OnlyLiveCollidersOfObjectsWithTheObstacleTagCount) {
    Box(kObstacle, {1, 0, 0}, {1, 1, 1});
    Box(kUnit, {2, 0, 0}, {1, 1, 1});
    Box(kObstacle, {3, 0, 0}, {1, 1, 1})->SetActive(false);
    Box(kObstacle, {4, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("hidden map");
    // This box stays active itself; only its parent is switched off.
    Box(kObstacle, {5, 0, 0}, {1, 1, 1})->transform().SetParent(&hidden->transform());
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("map");
    Box(kObstacle, {6, 0, 0}, {1, 1, 1})->transform().SetParent(&shown->transform());
    std::vector<float> xs;
    // Each box has its own x, which serves as its name in the result.
    for (const ObstacleBox& box : SceneObstacles::Collect(kObstacle))
        xs.push_back(box.center.x);
    EXPECT_THAT(xs, ::testing::UnorderedElementsAre(1, 6));
}

TEST_F(SceneObstaclesTest, PathfinderScansTheTaggedObstaclesOfTheScene) {
    JobSystem::SetInline(true);
    auto* pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
    // Set before the wall exists; the scene is read when Scan runs, so the wall only has to be
    // there by then.
    pathfinder->obstacleSource = SceneObstacles::Tagged(kObstacle);
    pathfinder->graphSettings.width = pathfinder->graphSettings.depth = 20;
    // Covers y from -4 - 16 = -20 to -4 + 16 = 12, across the straight line at y = 0.
    Box(kObstacle, {0, -4, -1}, {2, 32, 2});
    pathfinder->Scan();
    std::vector<Vector3> waypoints;
    GameObject::Create("walker")->AddComponent<PathSeeker>()->StartPath(
        {-10, 0, 0}, {10, 0, 0}, [&waypoints](Path& path) { waypoints = std::move(path.vectorPath); });
    // The first frame sends the request out and the second brings the answer.
    engine.Frame(1.0f / 30);
    engine.Frame(1.0f / 30);
    // Reset before the assertion, because a failing ASSERT leaves the test at once.
    JobSystem::SetInline(false);
    ASSERT_GT(waypoints.size(), 2u);
    for (size_t i = 1; i + 1 < waypoints.size(); ++i)
        EXPECT_GT(waypoints[i].y, 12) << "corner " << i; // round the wall's top end
}

} // namespace
