/*
 * Passes a body's state to the physics world while _index is 0 or more, and otherwise answers from
 * its own fields or the transform. The velocity, drag and body type setters store the value before
 * forwarding it. Enabling adds the body to the world and disabling removes it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlanarFrame.h"
#include "platform/scene/Transform.h"

Vector3 Rigidbody::velocity() const {
    const Vector2 v = _index >= 0 ? PhysicsWorld::Get().Velocity(*this) : _velocity;
    return {v.x, v.y, 0};
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Dropped, not stored, so no velocity waits to take effect when the body turns dynamic.
    if (_isKinematic)
        return;
    _velocity = Vector2(velocity.x, velocity.y);
    if (_index >= 0)
        PhysicsWorld::Get().SetVelocity(*this, _velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    return {0, 0, _index >= 0 ? PhysicsWorld::Get().AngularVelocity(*this) : _angularVelocity};
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (_isKinematic)
        return;
    _angularVelocity = angularVelocity.z;
    if (_index >= 0)
        PhysicsWorld::Get().SetAngularVelocity(*this, _angularVelocity);
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    if (_index >= 0)
        PhysicsWorld::Get().SetDrag(*this, drag);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic)
        return;
    _isKinematic = isKinematic;
    if (isKinematic) {
        _velocity = Vector2::zero();
        _angularVelocity = 0;
    }
    // Comes last: the call passes only the body, whose flag and zeroed velocities are by then up
    // to date.
    if (_index >= 0)
        PhysicsWorld::Get().ApplyBodyType(*this);
}

Quaternion Rigidbody::rotation() const {
    const float angle = _index >= 0 ? PhysicsWorld::Get().Angle(*this) : PlanarFrame::Heading(transform());
    return Quaternion::Euler(Vector3{0, 0, angle * PlanarFrame::RadToDeg});
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    // Without a body the transform takes the whole rotation at once, tilt included; otherwise only
    // z is passed on, 90 degrees as about 1.571.
    if (_index < 0) {
        transform().SetRotation(rotation);
        return;
    }
    PhysicsWorld::Get().MoveRotation(*this, rotation.eulerAngles().z * PlanarFrame::DegToRad);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    // The world may already be gone here, and then there is nothing to leave.
    if (PhysicsWorld* world = PhysicsWorld::Existing())
        world->Remove(*this);
}
