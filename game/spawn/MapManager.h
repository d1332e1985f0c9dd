#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

// Fills the map's square with randomly sized box obstacles when it wakes, never two in the
// same place, never on a unit and never on a point kept clear.
class MapManager final : public Component {
public:
    struct EditorReferences {
        Prefab ObstacleTemplate;
        Ref<GameObject> ObstacleContent;
    };

    EditorReferences references;
    int nbObstacle = 200;
    // The obstacles stay in the square of this half side, centred on the origin.
    int halfArea = 170;
    // The largest side an obstacle is drawn with.
    int maxSide = 20;
    // Points no obstacle comes within keepClearRadius of (where leaders start).
    std::vector<Vector2> keepClear;
    float keepClearRadius = 0;

    void SpawnObstacles();

    // An obstacle as the placer expects it: a unit box (renderer and collider) tagged and
    // layered "Obstacle", which the placer stretches to its size.
    static Prefab ObstaclePrefab(const Color& color);

private:
    void Awake() override;

    void TryToPlace(int width, int depth) const;
    bool IsFree(const Vector3& center, const Vector3& halfExtents) const;
    bool ClearOfKeptPoints(const Vector3& center, const Vector3& halfExtents) const;
};
