/*
 * Turns a circle's radius and offset into a footprint in the body's frame; both setters end in
 * ShapeChanged.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Transform.h"

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::SetOffset(const Vector2& offset) {
    _offset = offset;
    ShapeChanged();
}

ColliderShape CircleCollider2D::ComputeShape(const PlanarPose& bodyFrame) const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 center = transform().TransformPoint(Vector3{_offset.x, _offset.y, 0});
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = bodyFrame.ToLocal(Vector2(center.x, center.y));
    // A footprint cannot be an ellipse: radius 0.5 at scale (2, -3) becomes 1.5.
    shape.radius = _radius * std::max(std::abs(scale.x), std::abs(scale.y));
    // lowest() and not min(), which for a float is the smallest positive value.
    shape.zMin = std::numeric_limits<float>::lowest();
    shape.zMax = std::numeric_limits<float>::max();
    return shape;
}
