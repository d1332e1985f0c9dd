#pragma once
#include <cstdint>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/PlanarPose.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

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
    // A grid trigger is answered by the world's trigger grid instead of Box2D: it meets only
    // other grid triggers (the collision matrix still applies) and costs Box2D nothing;
    // queries see it as any trigger. Meant for many small moving circles, as the units'
    // reach. Only circles that are triggers go to the grid: a solid one is an ordinary
    // collider until it is a trigger again, and each switch starts its contacts afresh.
    bool gridTrigger() const { return _gridTrigger; }
    void SetGridTrigger(bool gridTrigger);
    Rigidbody* attachedRigidbody() const { return _rigidbody; }
    // The footprint and z range as the world last took them up.
    const ColliderShape& shape() const { return _shape; }
    // Registration order: the contacts that begin in one step are dispatched in this order.
    uint64_t serial() const { return _serial; }

protected:
    // The footprint in the frame given (the body's object: position and heading).
    virtual ColliderShape ComputeShape(const PlanarPose& bodyFrame) const = 0;
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a size or an offset changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class TriggerGrid;
    friend class CrowdSolver;

    bool _isTrigger = false;
    bool _gridTrigger = false;
    // Kept by the world.
    Rigidbody* _rigidbody = nullptr;
    ColliderShape _shape;
    uint64_t _serial = 0;          // registration order, for a stable contact order
    int _index = -1;               // place in the world's list, -1 when not registered
    Layer _layer = Layer::Default; // the layer the fixture was filtered with
    int _gridSlot = -1;            // place in the trigger grid, -1 when Box2D holds the collider
    int _crowdSlot = -1;           // place in the crowd solver, -1 when it does not hold the collider
    bool _pending = false;
    bool _rebuild = false;
};
