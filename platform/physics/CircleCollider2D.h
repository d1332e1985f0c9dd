#pragma once
#include "platform/core/Vector2.h"
#include "platform/physics/Collider.h"

// A circle in the map plane with no depth: the 3D queries see it over every height.
// The radius grows with the larger of the object's x and y scales.
class CircleCollider2D final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    Vector2 offset() const { return _offset; }
    void SetOffset(const Vector2& offset);

private:
    ColliderShape ComputeShape(const PlanarPose& bodyFrame) const override;

    float _radius = 0.5f;
    Vector2 _offset{0, 0};
};
