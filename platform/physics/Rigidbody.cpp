/*
 * Velocities, damping and heading go through the Box2D body while one exists; without it, the
 * component's own fields or its transform answer instead. Enabling and disabling register the
 * component with the world, which sets up and drops that body. Changes of type and turns by hand
 * are reported to the world as well.
 */
#include "platform/physics/Rigidbody.h"

#include <box2d/b2_body.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlanarFrame.h"
#include "platform/scene/Transform.h"

Vector3 Rigidbody::velocity() const {
    const b2Vec2 v = _body ? _body->GetLinearVelocity() : _velocity;
    return {v.x, v.y, 0};
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (_isKinematic)
        return;
    _velocity = b2Vec2(velocity.x, velocity.y);
    if (_body)
        _body->SetLinearVelocity(_velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    return {0, 0, _body ? _body->GetAngularVelocity() : _angularVelocity};
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (_isKinematic)
        return;
    _angularVelocity = angularVelocity.z;
    if (_body)
        _body->SetAngularVelocity(_angularVelocity);
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    if (_body)
        _body->SetLinearDamping(drag);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic)
        return;
    _isKinematic = isKinematic;
    // The setters refuse changes while kinematic, so a velocity left here would linger in the
    // fields.
    if (isKinematic) {
        _velocity.SetZero();
        _angularVelocity = 0;
    }
    if (_body)
        PhysicsWorld::Get().ApplyBodyType(*this);
}

Quaternion Rigidbody::rotation() const {
    const float angle = _body ? _body->GetAngle() : PlanarFrame::Heading(transform());
    return Quaternion::Euler(Vector3{0, 0, angle * PlanarFrame::RadToDeg});
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!_body) {
        transform().SetRotation(rotation);
        return;
    }
    // Only the angle changes, degrees becoming radians: 90 gives about 1.571. The object itself is
    // not turned here.
    _body->SetTransform(_body->GetPosition(), rotation.eulerAngles().z * PlanarFrame::DegToRad);
    _body->SetAwake(true);
    _rotationMoved = true;
    PhysicsWorld::Get().BodyMoved(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    // Existing() rather than Get(), so that disabling after a reset does not create a new world.
    if (PhysicsWorld* world = PhysicsWorld::Existing())
        world->Remove(*this);
}
