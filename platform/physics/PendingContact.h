#pragma once
#include <box2d/b2_math.h>

class Collider;

// A contact that began during a step, waiting for its dispatch; `a` is the collider
// registered first. A side is cleared when its collider leaves the world meanwhile.
struct PendingContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0}; // from a toward b
    bool trigger = false;
};
