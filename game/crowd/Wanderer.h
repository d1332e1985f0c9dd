#pragma once
#include "platform/scene/Component.h"

// What walks a neutral unit about the streets; the registry walks every wanderer once per
// frame while its unit is neutral.
class Wanderer : public Component {
public:
    virtual void UpdateVelocity() = 0;
    // Picks where to walk next.
    virtual void SetDestination() = 0;
};
