#pragma once
#include "platform/core/Vector2.h"

// A collider's footprint in the map plane, in the frame of the body it belongs to, and
// its extent along z in the world. The 3D queries treat a collider as its footprint
// extruded over [zMin, zMax].
struct ColliderShape {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    Vector2 center{0, 0};
    float radius = 0;          // circle
    Vector2 halfExtents{0, 0}; // box
    float angle = 0;           // box, radians, relative to the body
    float zMin = 0;
    float zMax = 0;

    bool operator==(const ColliderShape&) const = default;
};
