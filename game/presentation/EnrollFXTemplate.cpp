/*
 * Describes the burst as a prefab: a name and a function that assembles a new object with a
 * particle system and the EnrollFX that drives it.
 */
#include "game/presentation/EnrollFXTemplate.h"

#include "game/presentation/EnrollFX.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace {
// A short puff around a unit's feet, gone well before the burst frees itself at 2 s.
constexpr int kParticles = 16;
// Also the system's duration; at an unslowed speed of 5, a particle travels 3.5 units in this
// time.
constexpr float kLifetime = 0.7f;
constexpr float kSpeed = 5;
constexpr float kSize = 0.65f;
} // namespace

Prefab EnrollFXTemplate::Build() {
    return {"EnrollFX", [] {
                GameObject* root = GameObject::Create("EnrollFX");
                auto* particles = root->AddComponent<ParticleSystem>();
                particles->burstCount = kParticles;
                particles->startLifetime = kLifetime;
                particles->duration = kLifetime;
                particles->startSpeed = kSpeed;
                particles->startSize = kSize;
                // SpawnFX colours and plays only the systems listed here, so one left out would
                // stay unplayed.
                root->AddComponent<EnrollFX>()->references.Particles = {particles};
                root->SetActive(false);
                return root;
            }};
}
