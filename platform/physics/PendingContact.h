#pragma once
#include "platform/core/Vector2.h"

class Collider;

// A contact that began during a step, waiting for its dispatch; `a` is the collider
// registered first. A side is cleared when its collider leaves the world meanwhile.
struct PendingContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vector2 point{0, 0};
    Vector2 normal{0, 0}; // from a toward b
    bool trigger = false;
};
