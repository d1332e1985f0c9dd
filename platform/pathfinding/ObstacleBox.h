#pragma once
#include "platform/core/Vector2.h"

// A solid box's footprint on the map plane, in world space.
struct ObstacleBox {
    Vector2 center;
    Vector2 size;
    float angle = 0; // about z, radians, counter-clockwise from +x
};
