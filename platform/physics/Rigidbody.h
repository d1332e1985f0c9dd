#pragma once
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

class Collider;
class PhysicsWorld;

// A body moved by the physics world in the map plane: it starts where its object stands,
// is teleported whenever game code moves the object, and writes its pose back after each
// step. The colliders of the object and of its descendants (up to the next Rigidbody)
// belong to it. Every body weighs 1, whatever the size of its colliders.
class Rigidbody final : public Component {
public:
    // Units per second in the plane; z is ignored (read as 0).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about z; x and y are ignored.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    // Linear damping: the velocity shrinks by 1 / (1 + dt * drag) each step.
    float drag() const { return _drag; }
    void SetDrag(float drag);
    // A kinematic body stands still (its velocity stays zero) yet pushes dynamic bodies.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    // Accepted for the game's sake; there is no gravity in the map plane.
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }

    // The body's heading, as a rotation about z.
    Quaternion rotation() const;
    // Turns the body to the heading (the z angle) of the rotation; the object follows
    // after the next step.
    void MoveRotation(const Quaternion& rotation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class CrowdSolver;

    float _drag = 0;
    bool _isKinematic = false;
    bool _useGravity = true;
    // Held while no body exists (before the first activation).
    Vector2 _velocity{0, 0};
    float _angularVelocity = 0;
    // Kept by the world.
    std::vector<Collider*> _colliders;
    Vector2 _syncedPosition{0, 0}; // the pose last exchanged with the object
    float _syncedAngle = 0;
    int _index = -1;             // place in the world's list, -1 while no body exists
    int _crowdSlot = -1;         // place in the crowd solver, -1 when Box2D steps the body
    bool _rotationMoved = false; // MoveRotation since the last step: the body's angle wins
};
