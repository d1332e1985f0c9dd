/*
 * Scatters box obstacles over the map when its object awakes. Each obstacle gets one random size,
 * then up to ten random centres, and takes the first that is clear of the kept points, other
 * obstacles and minions. The template, counts, sizes and kept points must therefore be set before
 * Awake runs. The prefab factory tags what it builds, which is how the free-space test recognises
 * it.
 */
#include "game/spawn/MapManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/Obstacle.h"
#include "platform/core/Console.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {
constexpr int kTries = 10;
// The free-space test looks 10 units around the centre along y whatever the depth.
constexpr float kQueryHalfY = 10;
// Height 4, standing on the ground (z 0 to -4).
constexpr float kHeight = 4;
constexpr float kCenterZ = -kHeight / 2;
} // namespace

void MapManager::Awake() {
    SpawnObstacles();
}

void MapManager::SpawnObstacles() {
    if (!references.ObstacleTemplate) {
        Console::Error("map " + gameObject().name() + ": no obstacle template, no obstacle placed");
        return;
    }
    for (int n = 0; n < nbObstacle; ++n) {
        const int width = Random::Range(1, maxSide + 1);
        const int depth = Random::Range(1, maxSide + 1);
        TryToPlace(width, depth);
    }
}

// The size stays fixed through the tries. When all ten centres are taken the obstacle is dropped
// silently, so a map can hold fewer than nbObstacle.
void MapManager::TryToPlace(int width, int depth) const {
    // The full width serves as the half extent: a width of 3 tests 6 units across x for an
    // obstacle scaled to 3.
    const Vector3 halfExtents{static_cast<float>(width), kQueryHalfY, static_cast<float>(depth)};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // Two statements: the draws must come in this order.
        const int x = Random::Range(width - halfArea, halfArea - width);
        const int y = Random::Range(width - halfArea, halfArea - width);
        const Vector3 center{static_cast<float>(x), static_cast<float>(y), kCenterZ};
        if (!IsFree(center, halfExtents))
            continue;
        GameObject* content = references.ObstacleContent.get();
        GameObject* obstacle =
            Object::Instantiate(references.ObstacleTemplate, center, Quaternion::identity(),
                                content ? &content->transform() : nullptr);
        if (obstacle)
            obstacle->transform().SetLocalScale(
                Vector3{static_cast<float>(width), static_cast<float>(depth), kHeight});
        return;
    }
}

bool MapManager::IsFree(const Vector3& center, const Vector3& halfExtents) const {
    // Plain arithmetic goes first, so a kept point in reach spares the physics query.
    if (!ClearOfKeptPoints(center, halfExtents))
        return false;
    for (const Collider* collider : Physics::OverlapBox(center, halfExtents)) {
        // Only these two tags block a spot; other colliders in the box are ignored.
        const GameObject& object = collider->gameObject();
        if (object.CompareTag(GameTag::Obstacle) || object.CompareTag(GameTag::Minion))
            return false;
    }
    return true;
}

// The query box, widened by the radius, holds none of the points.
bool MapManager::ClearOfKeptPoints(const Vector3& center, const Vector3& halfExtents) const {
    const float reachX = halfExtents.x + keepClearRadius;
    const float reachY = halfExtents.y + keepClearRadius;
    // With width 3 and radius 2 the reaches are 5 and 12: a point 4 away in x and 11 in y blocks
    // the spot, one exactly 5 away in x does not.
    return std::none_of(keepClear.begin(), keepClear.end(), [&](const Vector2& point) {
        return std::abs(point.x - center.x) < reachX && std::abs(point.y - center.y) < reachY;
    });
}

Prefab MapManager::ObstaclePrefab(const Color& color) {
    // The factory holds this one material and shares it among all obstacles the prefab makes.
    auto material = std::make_shared<Material>(color);
    return {"Obstacle", [material] {
                GameObject* obstacle = GameObject::Create("Obstacle");
                obstacle->SetTag(GameTag::Obstacle);
                obstacle->SetLayer(GameLayer::Obstacle);
                auto* renderer = obstacle->AddComponent<MeshRenderer>(MeshKind::Box, material);
                obstacle->AddComponent<BoxCollider>();
                obstacle->AddComponent<Obstacle>()->references.Renderer = renderer;
                return obstacle;
            }};
}
