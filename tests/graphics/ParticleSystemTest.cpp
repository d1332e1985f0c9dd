/*
 * Runs a particle burst through real engine frames and checks its start, its rise, its end and its
 * clearing. Play emits the whole burst at once, before any frame runs, and the frames then age and
 * move the particles. Particle lifetime and system duration are separate clocks, which the tests
 * set apart on purpose.
 */
#include <gtest/gtest.h>

#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        system = GameObject::Create("burst")->AddComponent<ParticleSystem>();
        system->transform().SetPosition({4, 5, 0});
        system->burstCount = 12;
        system->duration = 1;
        system->startLifetime = 0.5f;
    }
    // Steps whole frames, so the simulated time can run past the requested seconds by up to about
    // a frame.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            engine.Frame(kFrame);
    }

    Engine engine;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemTest, PlayBurstsFromThePositionAndRises) {
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    ASSERT_EQ(system->particles().size(), 12u);
    EXPECT_TRUE(system->isPlaying());
    for (const auto& particle : system->particles())
        EXPECT_EQ(particle.position, Vector3(4, 5, 0));
    Run(0.1f);
    for (const auto& particle : system->particles()) {
        EXPECT_LT(particle.position.z, 0); // up is -z
        EXPECT_LT(system->ColorOf(particle).a, 1);
    }
}

TEST_F(ParticleSystemTest, PlaysForItsDurationThenStops) {
    system->Play();
    // 0.8 s lies between the 0.5 s lifetime and the 1 s duration: the particles are gone but the
    // system still plays. Another 0.3 s passes the duration.
    Run(0.8f);
    EXPECT_TRUE(system->particles().empty());
    EXPECT_TRUE(system->isPlaying());
    Run(0.3f);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesNeverSinkBelowTheGround) {
    // The lifetime must outlast the 3 s run, or the loop below would have no particles to check.
    system->startLifetime = 5;
    system->Play();
    Run(3);
    for (const auto& particle : system->particles())
        EXPECT_LE(particle.position.z, 0);
}

TEST_F(ParticleSystemTest, StopAndDeactivationClear) {
    system->Play();
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->particles().empty());
    system->Play();
    system->gameObject().SetActive(false);
    EXPECT_FALSE(system->isPlaying());
}
} // namespace
