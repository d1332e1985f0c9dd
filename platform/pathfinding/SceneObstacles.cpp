#include "platform/pathfinding/SceneObstacles.h"

#include <cmath>
#include <numbers>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"

namespace {

// The collider's footprint as the physics world builds it: its centre and size in the
// object's frame, scaled, turned by the object's heading.
ObstacleBox FootprintOf(const BoxCollider& collider) {
    const Transform& transform = collider.transform();
    const Vector3 center = transform.TransformPoint(collider.center());
    const Vector3 size = Vector3::Scale(collider.size(), transform.lossyScale());
    return {{center.x, center.y},
            {std::abs(size.x), std::abs(size.y)},
            transform.eulerAngles().z * std::numbers::pi_v<float> / 180};
}

} // namespace

std::vector<ObstacleBox> SceneObstacles::Collect(Tag obstacleTag) {
    std::vector<ObstacleBox> boxes;
    if (!Engine::Exists())
        return boxes;
    // Read from the transforms as they are now, not from what the physics world last
    // took up, so a scan right after moving obstacles sees them where they are.
    for (GameObject* root : Engine::Current().roots())
        for (const BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>())
            if (collider->isActiveAndEnabled() && collider->gameObject().CompareTag(obstacleTag))
                boxes.push_back(FootprintOf(*collider));
    return boxes;
}

Pathfinder::ObstacleSource SceneObstacles::Tagged(Tag obstacleTag) {
    return [obstacleTag] { return Collect(obstacleTag); };
}
