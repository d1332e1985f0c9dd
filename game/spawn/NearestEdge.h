#pragma once
#include "game/spawn/DIRECTION.h"

// The edge of the map a point is nearest to, as the spawner's tables read it: TOP is +y,
// RIGHT +x. A spawn point must name that edge.
DIRECTION NearestEdge(float x, float y);
