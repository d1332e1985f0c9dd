#pragma once
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

// A box of the given size around its centre, both in the object's frame and scaled by
// the object's scale; it turns with the object's heading. Along z it spans its scaled
// size: a building of height 4 standing on the ground spans z 0 to -4.
class BoxCollider final : public Collider {
public:
    Vector3 size() const { return _size; }
    void SetSize(const Vector3& size);
    Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);

private:
    ColliderShape ComputeShape(const PlanarPose& bodyFrame) const override;

    Vector3 _size{1, 1, 1};
    Vector3 _center{0, 0, 0};
};
