/*
 * Each frame, sets the node's local z angle to minus its parent's, so a parent turned 30 degrees
 * is answered with -30.
 */
#include "game/actors/CompensateRotation.h"

#include "platform/scene/Transform.h"

void CompensateRotation::Start() {
    if (const Transform* parent = transform().parent())
        t = &parent->gameObject();
}

void CompensateRotation::Update() {
    if (const GameObject* parent = t.get())
        transform().SetLocalEulerAngles({0, 0, -parent->transform().localEulerAngles().z});
}
