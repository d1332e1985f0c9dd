#pragma once
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

// Deactivates its object once the particle system on it has played its duration, counted
// afresh each time the object is enabled: a pooled effect frees itself.
class DisableParticlesOnComplete final : public Component {
private:
    void OnEnable() override;

    Routine DeactivateLater(float seconds);
};
