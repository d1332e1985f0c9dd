/*
 * Turns a box's size and centre into the footprint and z range that collision tests use; each
 * setter stores its value and then calls ShapeChanged, while ComputeShape works from the fields
 * and the transform as they stand.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/PlanarFrame.h"
#include "platform/scene/Transform.h"

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

ColliderShape BoxCollider::ComputeShape(const PlanarPose& bodyFrame) const {
    const Vector3 scale = transform().lossyScale();
    const Vector3 center = transform().TransformPoint(_center);
    // The absolute value keeps the extent positive under a mirrored scale: size 4 at scale -1
    // gives 2.
    const float halfDepth = std::abs(_size.z * scale.z) / 2;
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = bodyFrame.ToLocal(Vector2(center.x, center.y));
    shape.halfExtents = Vector2(std::abs(_size.x * scale.x) / 2, std::abs(_size.y * scale.y) / 2);
    shape.angle = PlanarFrame::Heading(transform()) - bodyFrame.angle();
    shape.zMin = center.z - halfDepth;
    shape.zMax = center.z + halfDepth;
    return shape;
}
