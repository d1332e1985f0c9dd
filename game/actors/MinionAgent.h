#pragma once
#include "platform/scene/Component.h"

// A neutral unit walking the streets. Paths and walking come with the wanderers' own
// work; until then a wanderer stands where it was placed.
class MinionAgent final : public Component {
public:
    void UpdateVelocity() {}
    void SetDestination() {}
    void Active() { _active = true; }

private:
    bool _active = true;
};
