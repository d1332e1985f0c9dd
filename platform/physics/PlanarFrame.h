#pragma once
#include <numbers>

#include "platform/physics/PlanarPose.h"
#include "platform/scene/Transform.h"

// The map-plane pose of a transform: (x, y) and the heading, its angle about z (radians,
// counter-clockwise from +x toward +y).
class PlanarFrame {
public:
    static constexpr float DegToRad = std::numbers::pi_v<float> / 180;
    static constexpr float RadToDeg = 180 / std::numbers::pi_v<float>;

    static float Heading(const Transform& transform) { return transform.eulerAngles().z * DegToRad; }
    static PlanarPose Of(const Transform& transform) {
        const Vector3 position = transform.position();
        return PlanarPose(Vector2(position.x, position.y), Heading(transform));
    }
};
