#pragma once
#include "platform/scene/Component.h"

// Strips the solid colliders from an object tree (a model brought in with its collision
// shapes, shown where nothing should touch it).
class Destroy3DColliders final : public Component {
public:
    // Every box and sphere collider on this object and its children, inactive ones
    // included; one console line per kind. The engine has no capsule or mesh colliders.
    void DestroyCollider();
};
