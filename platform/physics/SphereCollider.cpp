/*
 * Turns a radius and centre kept in the object's space into a circle in the body's frame with a z
 * range, and calls ShapeChanged after either is set.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

ColliderShape SphereCollider::ComputeShape(const PlanarPose& bodyFrame) const {
    const Vector3 scale = transform().lossyScale();
    // Absolute values let mirrored axes count: 0.5 at scale (1, -3, 2) gives 1.5.
    const float radius = _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 center = transform().TransformPoint(_center);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = bodyFrame.ToLocal(Vector2(center.x, center.y));
    shape.radius = radius;
    // Heights stay in world space, unlike the centre above.
    shape.zMin = center.z - radius;
    shape.zMax = center.z + radius;
    return shape;
}
