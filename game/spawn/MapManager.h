#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

// Fills the map's square with randomly sized box obstacles when it is created, never two in
// the same place and never on a unit.
class MapManager final : public Component {
public:
    struct EditorReferences {
        Prefab ObstacleTemplate;
        Ref<GameObject> ObstacleContent;
    };

    EditorReferences references;
    int nbObstacle = 200;

    void SpawnObstacles();

    // An obstacle as the placer expects it: a unit box (renderer and collider) tagged and
    // layered "Obstacle", which the placer stretches to its size.
    static Prefab ObstaclePrefab(const Color& color);

private:
    void Awake() override;

    void TryToPlace(int width, int depth) const;
    static bool IsFree(const Vector3& center, const Vector3& halfExtents);
};
