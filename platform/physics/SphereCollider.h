#pragma once
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

// A sphere: a circle in the map plane that spans its radius above and below its centre.
// The radius grows with the object's largest scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);

private:
    ColliderShape ComputeShape(const PlanarPose& bodyFrame) const override;

    float _radius = 0.5f;
    Vector3 _center{0, 0, 0};
};
