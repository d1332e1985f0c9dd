#pragma once
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/pathfinding/PathError.h"

// The answer to one path request: world waypoints on the map plane from the start to
// the end, or an error and no waypoints.
struct Path {
    PathError errorKind = PathError::None;
    std::vector<Vector3> vectorPath;

    bool error() const { return errorKind != PathError::None; }
};
