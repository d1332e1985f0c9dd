/*
 * Checks how a map component expands its lists of scene objects. A listed element stands for
 * itself and then for the nodes below it, in list order, and a destroyed element adds nothing. The
 * tests build small hierarchies, put them in the lists and compare the positions or objects that
 * come back.
 */
#include <gtest/gtest.h>

#include "game/maps/MapInfo.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

GameObject* Node(const char* name, Transform* parent, const Vector3& position) {
    GameObject* node = GameObject::Create(name, parent);
    node->transform().SetLocalPosition(position);
    return node;
}

class MapInfoTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the engine exists before map's initialiser
    // creates an object.
    Engine engine;
    MapInfo* map = GameObject::Create("Map")->AddComponent<MapInfo>();
};

TEST_F(MapInfoTest, EveryNodeUnderAnElementCountsTheElementFirst) {
    GameObject* group = Node("Group", nullptr, {10, 0, 0});
    GameObject* inner = Node("Inner", &group->transform(), {1, 2, 0});
    Node("Deep", &inner->transform(), {0, 1, 0});
    GameObject* lone = Node("Lone", nullptr, {-5, -5, 0});
    map->InterestPoints = {group, lone};
    map->BotSpawns = {lone, group};

    const std::vector<Vector3> points = map->InterestPositions();
    ASSERT_EQ(points.size(), 4u);
    // Local offsets add up along the parents: Deep lands at x = 10 + 1 + 0 and y = 0 + 2 + 1.
    const std::vector<Vector3> expected{{10, 0, 0}, {11, 2, 0}, {11, 3, 0}, {-5, -5, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(points[i].y, expected[i].y) << i;
    }
    const std::vector<GameObject*> zones = map->ScatterZones();
    ASSERT_EQ(zones.size(), 4u);
    // The zones follow BotSpawns, which lists lone first.
    EXPECT_EQ(zones.front(), lone);
    EXPECT_EQ(zones[1], group);
}

TEST_F(MapInfoTest, DestroyedElementsAreSkipped) {
    GameObject* gone = Node("Gone", nullptr, {});
    GameObject* kept = Node("Kept", nullptr, {3, 4, 0});
    map->InterestPoints = {gone, kept};
    Object::DestroyImmediate(gone);
    const std::vector<Vector3> points = map->InterestPositions();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_FLOAT_EQ(points[0].x, 3);
}

} // namespace
