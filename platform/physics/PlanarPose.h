#pragma once
#include <cmath>

#include "platform/core/Vector2.h"

// A pose in the map plane: a position and a heading (radians, counter-clockwise from +x
// toward +y), its rotation kept as cosine and sine.
struct PlanarPose {
    Vector2 position;
    float c = 1;
    float s = 0;

    PlanarPose() = default;
    PlanarPose(const Vector2& position, float angle)
        : position(position), c(std::cos(angle)), s(std::sin(angle)) {}

    float angle() const { return std::atan2(s, c); }
    // A point of the plane in this frame.
    Vector2 ToLocal(const Vector2& point) const {
        const float px = point.x - position.x;
        const float py = point.y - position.y;
        return {c * px + s * py, -s * px + c * py};
    }
    // A point of this frame in the plane.
    Vector2 ToWorld(const Vector2& local) const {
        return {(c * local.x - s * local.y) + position.x, (s * local.x + c * local.y) + position.y};
    }
};
