/*
 * Ties a collider to the PhysicsWorld: enabling adds it, disabling removes it, and changes mark it
 * pending only while _index is not negative.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger)
        return;
    _isTrigger = isTrigger;
    if (_index >= 0)
        PhysicsWorld::Get().MarkPending(*this, true);
}

void Collider::SetGridTrigger(bool gridTrigger) {
    if (gridTrigger == _gridTrigger)
        return;
    _gridTrigger = gridTrigger;
    if (_index >= 0)
        PhysicsWorld::Get().MarkPending(*this, true);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    // Existing() can give null, in which case there is nothing to be removed from.
    if (PhysicsWorld* world = PhysicsWorld::Existing())
        world->Remove(*this);
}

void Collider::ShapeChanged() {
    if (_index >= 0)
        PhysicsWorld::Get().MarkPending(*this, false);
}
