/*
 * Simulates a burst in small time steps: Play fills the list from where the object stands at that
 * moment, Update ages, moves and removes particles, and ColorOf and SizeOf derive the look from
 * age over lifetime. Moving the object later does not carry live particles along.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

void ParticleSystem::Play() {
    _particles.clear();
    _elapsed = 0;
    _playing = true;
    const Vector3 origin = transform().position();
    for (int i = 0; i < burstCount; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * NextUnit();
        // At the default speed of 6, particles go outward at 2.4 to 6 and rise at 3.6 to 7.2 units
        // per second.
        const float spread = startSpeed * (0.4f + 0.6f * NextUnit());
        const float rise = startSpeed * (0.6f + 0.6f * NextUnit());
        // Height grows toward -z: the burst leaves upward.
        _particles.push_back({origin,
                              {std::cos(angle) * spread, std::sin(angle) * spread, -rise},
                              0,
                              startLifetime * (0.7f + 0.3f * NextUnit())});
    }
}

void ParticleSystem::Stop() {
    _particles.clear();
    _playing = false;
}

void ParticleSystem::Update() {
    if (!_playing)
        return;
    const float dt = Time::deltaTime;
    _elapsed += dt;
    for (Particle& particle : _particles) {
        particle.age += dt;
        // Velocity changes before position, and z is capped at 0: a landed particle slides on
        // along x and y.
        particle.velocity.z += gravity * dt;
        particle.position = {particle.position.x + particle.velocity.x * dt,
                             particle.position.y + particle.velocity.y * dt,
                             std::min(0.0f, particle.position.z + particle.velocity.z * dt)};
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Both conditions count: by default the particles are gone by about 0.7 s, yet the system
    // plays on to 1 s.
    if (_elapsed >= duration && _particles.empty())
        _playing = false;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float left = std::clamp(1 - particle.age / particle.lifetime, 0.0f, 1.0f);
    return {startColor.r, startColor.g, startColor.b, startColor.a * left};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float left = std::clamp(1 - particle.age / particle.lifetime, 0.0f, 1.0f);
    return startSize * (0.3f + 0.7f * left);
}

float ParticleSystem::NextUnit() {
    // xorshift32: the look of a burst needs no quality, and the game's generator must not
    // be drawn from by effects.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(_seed >> 8) / static_cast<float>(1 << 24);
}
