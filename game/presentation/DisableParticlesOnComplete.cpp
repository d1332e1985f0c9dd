/*
 * Each enabling starts a fresh timer from the particle system's duration, and the timer
 * deactivates the whole object when it ends.
 */
#include "game/presentation/DisableParticlesOnComplete.h"

#include "platform/core/Console.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

void DisableParticlesOnComplete::OnEnable() {
    // A timer left from an earlier enabling would cut the new play short.
    StopAllRoutines();
    const ParticleSystem* particles = GetComponent<ParticleSystem>();
    if (!particles) {
        Console::Error("effect " + gameObject().name() + ": no particle system to wait for");
        return;
    }
    StartRoutine(DeactivateLater(particles->duration));
}

Routine DisableParticlesOnComplete::DeactivateLater(float seconds) {
    co_await WaitForSeconds{seconds};
    gameObject().SetActive(false);
}
