#pragma once
#include "platform/core/Vector3.h"

class Collider;

// One collider met by a ray or a box cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    // Points out of the collider's surface, against the cast.
    Vector3 normal{0, 0, 0};
    // Along the cast from its origin; 0 for a box that overlapped the collider at its start.
    float distance = 0;
};
