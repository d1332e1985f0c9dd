#pragma once
#include <vector>

#include "platform/pathfinding/ObstacleBox.h"

// What the path-finding grid treats as solid in the running scene: the box collider of
// every active object tagged "Obstacle" (buildings, walls, random obstacles).
class SceneObstacles {
public:
    static std::vector<ObstacleBox> Collect();
};
