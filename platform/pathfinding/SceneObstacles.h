#pragma once
#include <vector>

#include "platform/pathfinding/ObstacleBox.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Tag.h"

// What the path-finding grid treats as solid in the running scene: the box collider of
// every active object with the game's obstacle tag.
class SceneObstacles {
public:
    static std::vector<ObstacleBox> Collect(Tag obstacleTag);
    // A source for the path finder that collects them at each scan.
    static Pathfinder::ObstacleSource Tagged(Tag obstacleTag);
};
