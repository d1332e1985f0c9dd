#pragma once
#include <cstdint>

#include <box2d/b2_math.h>

#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class b2Body;
class b2Fixture;
class Rigidbody;
class PhysicsWorld;

// Base of the colliders. A collider joins the physics world while it is live and belongs
// to the nearest Rigidbody on its object or an ancestor; with none it stands still on a
// static body of its own. Its tag and layer are those of its object.
class Collider : public Component {
public:
    bool isTrigger() const { return _isTrigger; }
    // Starts the collider's contacts afresh: a pair that still overlaps after the switch
    // reports an enter of the new kind at the next step.
    void SetIsTrigger(bool isTrigger);
    Rigidbody* attachedRigidbody() const { return _rigidbody; }
    // The footprint and z range as the world last took them up.
    const ColliderShape& shape() const { return _shape; }

protected:
    // The footprint in the frame given (the body's object: position and heading).
    virtual ColliderShape ComputeShape(const b2Transform& bodyFrame) const = 0;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a size or an offset changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    // Kept by the world.
    Rigidbody* _rigidbody = nullptr;
    b2Body* _body = nullptr; // the rigidbody's body, or the static one this collider owns
    b2Fixture* _fixture = nullptr;
    ColliderShape _shape;
    uint64_t _serial = 0;          // registration order, for a stable contact order
    int _index = -1;               // place in the world's list, -1 when not registered
    Layer _layer = Layer::Default; // the layer the fixture was filtered with
    bool _pending = false;
    bool _rebuild = false;
};
