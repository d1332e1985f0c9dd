#pragma once
#include "platform/core/Vector3.h"

class Collider;
class Rigidbody;

// What a solid contact tells one of its sides: the other collider and the first contact
// point, with the normal pointing from the other collider toward the receiving one.
class Collision {
public:
    Collision(Collider& other, const Vector3& point, const Vector3& normal)
        : _other(other), _point(point), _normal(normal) {}

    Collider& collider() const { return _other; }
    Rigidbody* rigidbody() const;
    const Vector3& point() const { return _point; }
    const Vector3& normal() const { return _normal; }

private:
    Collider& _other;
    Vector3 _point;
    Vector3 _normal;
};
