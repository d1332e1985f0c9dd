/*
 * Reads the particle system's duration once, at creation, and starts a routine that destroys the
 * whole object after that time.
 */
#include "game/presentation/DestroyParticlesOnComplete.h"

#include "platform/core/Console.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

void DestroyParticlesOnComplete::Awake() {
    const ParticleSystem* particles = GetComponent<ParticleSystem>();
    // Without a particle system no timer starts, and the object stays.
    if (!particles) {
        Console::Error("effect " + gameObject().name() + ": no particle system to wait for");
        return;
    }
    StartRoutine(DestroyLater(particles->duration));
}

Routine DestroyParticlesOnComplete::DestroyLater(float seconds) {
    co_await WaitForSeconds{seconds};
    Object::Destroy(&gameObject());
}
