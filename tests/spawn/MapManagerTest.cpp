/*
 * Checks that the random obstacle placer fills a square with whole-numbered boxes that keep clear
 * of earlier boxes and of units. The fixture seeds the random generator, adds a MapManager inside
 * a build scope and reads the result back as the children of one content object. The assertions
 * compare plain ground rectangles worked out from each child's position and scale, so they do not
 * lean on the queries of the placer itself. Blockers have to exist before PlaceObstacles is
 * called, and child order is taken as the order of placement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/Obstacle.h"
#include "game/spawn/MapManager.h"
#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

const Color kObstacleColor{0.8f, 0.3f, 0.2f, 1};

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// An obstacle's footprint on the ground.
struct Footprint {
    float x, y, halfX, halfY;

    // The comparison is strict, so boxes that only touch do not overlap: with half widths of 2 and
    // centres 4 apart, 4 < 4 is false.
    bool Overlaps(const Footprint& other) const {
        return std::abs(x - other.x) < halfX + other.halfX && std::abs(y - other.y) < halfY + other.halfY;
    }
};

class MapManagerTest : public ::testing::Test {
protected:
    // A sink set by a test may hold a reference to a local of that test. This body runs before the
    // members are destroyed, so the sink is gone by the time the engine is torn down.
    ~MapManagerTest() override { Console::SetSink({}); }

    Engine engine;
    GameObject* content = GameObject::Create("Obstacles");

    // The map's placer, created as the scene assembly creates it: it places at once.
    void PlaceObstacles(uint32_t seed, int count, Prefab templ = MapManager::ObstaclePrefab(kObstacleColor),
                        const std::function<void(MapManager&)>& configure = {}) {
        // Seeding here makes the layout depend on the seed alone, not on how many numbers earlier
        // code has drawn.
        Random::InitState(seed);
        GameObject* map = GameObject::Create("Map");
        // The component is added before its fields are filled in, so the scope stays open to the
        // end of the function and the placer finds them set when it places.
        const Engine::BuildScope scope(engine);
        auto* placer = map->AddComponent<MapManager>();
        placer->references.ObstacleTemplate = std::move(templ);
        placer->references.ObstacleContent = content;
        placer->nbObstacle = count;
        // Runs after the defaults above, so a test can override them before anything is placed.
        if (configure)
            configure(*placer);
    }

    // A box standing on the ground, as buildings and crowds present themselves to queries.
    static GameObject* Blocker(Tag tag, float x, float y, float sizeX, float sizeY) {
        GameObject* object = GameObject::Create("Blocker");
        object->SetTag(tag);
        // With a height of 4, a centre at -2 makes the box span z from -4 to 0, the same span the
        // obstacles have.
        object->transform().SetPosition({x, y, -2});
        object->AddComponent<BoxCollider>()->SetSize({sizeX, sizeY, 4});
        return object;
    }

    // Returns a list of its own, so callers can destroy the obstacles while looping over it.
    std::vector<GameObject*> Obstacles() const {
        std::vector<GameObject*> obstacles;
        for (Transform* child : content->transform().children())
            obstacles.push_back(&child->gameObject());
        return obstacles;
    }

    static Footprint FootprintOf(const GameObject& obstacle) {
        const Vector3 position = obstacle.transform().position();
        const Vector3 scale = obstacle.transform().localScale();
        return {position.x, position.y, scale.x / 2, scale.y / 2};
    }

    // The box the placer checked before placing it: its width either side along x, 10 along y.
    static Footprint QueryBoxOf(const GameObject& obstacle) {
        const Vector3 position = obstacle.transform().position();
        // The full width serves as the half extent: a box 6 wide at x = 0 is checked from -6 to 6.
        // Depth goes up to 20, so 10 either way along y covers the deepest footprint.
        return {position.x, position.y, obstacle.transform().localScale().x, 10};
    }
};

TEST_F(MapManagerTest, NoObstacleOverlapsTheQueryBoxOfALaterOne) {
    for (const uint32_t seed : {1u, 2u, 77u}) {
        SCOPED_TRACE(seed);
        // Boxes left from the previous seed would be avoided and counted again, so they go at once
        // and not at the end of a frame.
        for (GameObject* old : Obstacles())
            Object::DestroyImmediate(old);
        PlaceObstacles(seed, 200);

        const std::vector<GameObject*> obstacles = Obstacles();
        EXPECT_GT(obstacles.size(), 100u);
        // The check has a direction: a box could only keep clear of those already there, so the
        // query box of an earlier one may well reach over a later one.
        for (size_t later = 0; later < obstacles.size(); ++later)
            for (size_t earlier = 0; earlier < later; ++earlier) {
                ASSERT_FALSE(QueryBoxOf(*obstacles[later]).Overlaps(FootprintOf(*obstacles[earlier])))
                    << Text(obstacles[earlier]->transform().position()) << " and "
                    << Text(obstacles[later]->transform().position());
                ASSERT_FALSE(FootprintOf(*obstacles[later]).Overlaps(FootprintOf(*obstacles[earlier])));
            }
    }
}

TEST_F(MapManagerTest, ObstaclesAreWholeBoxesInsideTheSquare) {
    PlaceObstacles(5, 200);
    Physics::SyncTransforms(); // the world takes up the last obstacle's size

    const std::vector<GameObject*> obstacles = Obstacles();
    ASSERT_FALSE(obstacles.empty());
    for (const GameObject* obstacle : obstacles) {
        const Vector3 position = obstacle->transform().position();
        const Vector3 scale = obstacle->transform().localScale();
        SCOPED_TRACE(Text(position) + " scale " + Text(scale));
        const float width = scale.x, depth = scale.y;
        EXPECT_EQ(width, std::round(width));
        EXPECT_EQ(depth, std::round(depth));
        EXPECT_TRUE(width >= 1 && width <= 20);
        EXPECT_TRUE(depth >= 1 && depth <= 20);
        EXPECT_EQ(scale.z, 4);
        // A width of 20 keeps the centre in -150..149, a width of 1 in -169..168; the range
        // along y follows the width too.
        for (const float coordinate : {position.x, position.y}) {
            EXPECT_EQ(coordinate, std::round(coordinate));
            EXPECT_GE(coordinate, width - 170);
            EXPECT_LE(coordinate, 169 - width);
        }
        EXPECT_EQ(position.z, -2);
        // FootprintOf reads position and scale only, so its rectangles hold just as long as no
        // obstacle is turned.
        EXPECT_EQ(Quaternion::Angle(obstacle->transform().rotation(), Quaternion::identity()), 0);

        EXPECT_EQ(obstacle->tag(), GameTag::Obstacle);
        EXPECT_EQ(obstacle->layer(), GameLayer::Obstacle);
        const auto* renderer = obstacle->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->mesh, MeshKind::Box);
        EXPECT_EQ(renderer->DrawColor(), kObstacleColor);
        const auto* box = obstacle->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->shape().zMin, -4);
        EXPECT_EQ(box->shape().zMax, 0);
        const auto* transparency = obstacle->GetComponent<Obstacle>();
        ASSERT_NE(transparency, nullptr);
        EXPECT_EQ(transparency->references.Renderer, renderer);
    }
}

TEST_F(MapManagerTest, KeepsClearOfUnitsAndObstaclesOnly) {
    struct Case {
        const char* what;
        Tag tag;
        bool avoided;
    };
    const Case cases[] = {{"a unit", GameTag::Minion, true},
                          {"an obstacle", GameTag::Obstacle, true},
                          {"untagged", Tag::Untagged, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (GameObject* old : Obstacles())
            Object::DestroyImmediate(old);
        // Over the whole left half of the square.
        GameObject* blocker = Blocker(c.tag, -85, 0, 170, 340);
        PlaceObstacles(9, 200);

        const Footprint blocked{-85, 0, 85, 170};
        int onTheBlocker = 0;
        for (const GameObject* obstacle : Obstacles())
            onTheBlocker += FootprintOf(*obstacle).Overlaps(blocked) ? 1 : 0;
        // Works both ways: the untagged blocker must have at least one obstacle on it, which shows
        // that the tag, and not chance, keeps the others empty.
        EXPECT_EQ(onTheBlocker == 0, c.avoided) << onTheBlocker << " on the blocker";
        EXPECT_GT(Obstacles().size(), 50u) << "the other half still fills";
        Object::DestroyImmediate(blocker);
    }
}

// A smaller map and smaller obstacles, clear of the points where leaders start.
TEST_F(MapManagerTest, ASmallerSquareAndSideKeepClearOfTheKeptPoints) {
    const std::vector<Vector2> kept{{0, 45}, {-45, 0}, {20, -20}};
    PlaceObstacles(4, 200, MapManager::ObstaclePrefab(kObstacleColor), [&kept](MapManager& placer) {
        placer.halfArea = 50;
        placer.maxSide = 3;
        placer.keepClear = kept;
        placer.keepClearRadius = 8;
    });
    const std::vector<GameObject*> obstacles = Obstacles();
    EXPECT_GT(obstacles.size(), 50u);
    for (const GameObject* obstacle : obstacles) {
        const Footprint box = FootprintOf(*obstacle);
        SCOPED_TRACE(Text(obstacle->transform().position()));
        EXPECT_LE(std::max(box.halfX, box.halfY) * 2, 3);
        EXPECT_LE(std::abs(box.x) + box.halfX, 50);
        EXPECT_LE(std::abs(box.y) + box.halfY, 50);
        // Each point keeps a square clear, not a circle. A box 3 wide has a half extent of 1.5, so
        // at 9.5 or more along x it passes whatever its y.
        for (const Vector2& point : kept)
            EXPECT_FALSE(std::abs(point.x - box.x) < box.halfX + 8 &&
                         std::abs(point.y - box.y) < box.halfY + 8);
    }
}

TEST_F(MapManagerTest, ObstacleWithNoRoomLeftIsSkipped) {
    // Reaches 200 either way, past every centre the placer can draw, so no attempt finds room and
    // the search still has to end.
    Blocker(GameTag::Obstacle, 0, 0, 400, 400);
    PlaceObstacles(3, 50);
    EXPECT_TRUE(Obstacles().empty());
}

TEST_F(MapManagerTest, MissingTemplateIsReportedAndPlacesNothing) {
    std::vector<std::string> errors;
    Console::SetSink([&errors](Console::Level level, std::string_view line) {
        if (level == Console::Level::Error)
            errors.emplace_back(line);
    });
    PlaceObstacles(3, 200, Prefab{});

    EXPECT_TRUE(Obstacles().empty());
    // One message for the whole run, not one for each of the 200 obstacles asked for.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("no obstacle template"), std::string::npos);
}

} // namespace
