#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

// A burst of small particles from its object's position, simulated on game time so that it
// behaves the same with or without a window. Play emits burstCount particles at once; they
// fly up and out, fall back and fade over their lifetime. The system plays for duration
// seconds, or as long as particles live.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    Color startColor{1, 1, 1, 1};
    float duration = 1; // seconds
    int burstCount = 16;
    float startLifetime = 0.7f; // seconds; each particle lives 70-100 % of it
    float startSpeed = 6;       // units per second
    float startSize = 0.35f;    // world size of a new particle
    float gravity = 18;         // units per second squared, toward the ground

    void Play();
    // Stops emitting and clears the particles.
    void Stop();
    bool isPlaying() const { return _playing; }

    const std::vector<Particle>& particles() const { return _particles; }
    // Colour and size of a particle now: it fades and shrinks as it ages.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

private:
    void Update() override;
    void OnDisable() override { Stop(); }
    float NextUnit(); // 0..1, from the system's own generator

    std::vector<Particle> _particles;
    float _elapsed = 0;
    bool _playing = false;
    uint32_t _seed = 0x9e3779b9u;
};
