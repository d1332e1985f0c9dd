#pragma once
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

// Destroys its object once the particle system on it has played its duration: a one-off
// effect that cleans up after itself.
class DestroyParticlesOnComplete final : public Component {
private:
    void Awake() override;

    Routine DestroyLater(float seconds);
};
