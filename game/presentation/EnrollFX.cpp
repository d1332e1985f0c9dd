/*
 * Moves the burst into place, colours and plays its particle systems, and starts a timer that ends
 * in Disable, which hands the object back to its container.
 */
#include "game/presentation/EnrollFX.h"

#include "game/spawn/ObjectPool.h"
#include "game/spawn/PoolManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kLifetime = 2;
} // namespace

// Does not activate the object; that is left to the caller.
void EnrollFX::SpawnFX(const Color& color, const Vector3& position) {
    transform().SetPosition(position);
    for (const Ref<ParticleSystem>& particles : references.Particles)
        if (particles) {
            // Set before Play, so that the burst starts in this colour.
            particles->startColor = color;
            particles->Play();
        }
    // One timer per burst; a burst played again before it ends keeps the first timer.
    StartRoutine(DisableLater(kLifetime));
}

void EnrollFX::Disable() {
    // Without a pool manager or container the parent stays, but the object is still deactivated.
    if (const PoolManager* pools = PoolManager::Find())
        if (ObjectPool* container = pools->references.EnrollFXPool.get())
            transform().SetParent(&container->transform());
    gameObject().SetActive(false);
}

Routine EnrollFX::DisableLater(float seconds) {
    co_await WaitForSeconds{seconds};
    Disable();
}
