/*
 * Checks the life of a pooled burst: it is taken from its pool, coloured, placed and played, then
 * deactivated two seconds later and put back under the pool. The tests build the template and the
 * pools by hand, call SpawnFX and step the engine to just before and just after the two seconds.
 * The way back goes through the PoolManager, so a burst in a scene without one is deactivated but
 * stays where it was attached.
 */
#include <gtest/gtest.h>

#include "game/presentation/EnrollFX.h"
#include "game/spawn/ObjectPool.h"
#include "game/spawn/PoolManager.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

// A burst of two particle systems, built inactive as pooled templates are.
Prefab BurstTemplate() {
    return {"Burst", [] {
                GameObject* root = GameObject::Create("Burst");
                // Set before the components are added, so the template does not start playing by
                // itself.
                root->SetActive(false);
                auto* burst = root->AddComponent<EnrollFX>();
                for (const char* name : {"Sparks", "Ring"}) {
                    GameObject* child = GameObject::Create(name, &root->transform());
                    // The burst plays the systems listed here, so each child must be added to the
                    // list as well as to the hierarchy.
                    burst->references.Particles.emplace_back(child->AddComponent<ParticleSystem>());
                }
                return root;
            }};
}

class EnrollFXTest : public ::testing::Test {
protected:
    Engine engine;

    // The shared pools as the scene assembly makes them; the player's pool is left out.
    PoolManager* MakePools() {
        GameObject* object = GameObject::Create("Pools");
        auto* pools = object->AddComponent<PoolManager>();
        // The pool is attached to the same object as the manager.
        pools->references.EnrollFXPool = ObjectPool::AddNewPool(*object, BurstTemplate());
        return pools;
    }

    static EnrollFX& Burst(GameObject* pooled) { return *pooled->GetComponent<EnrollFX>(); }

    void Run(float seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames)
            engine.Frame(kFrame);
    }
};

TEST_F(EnrollFXTest, SpawnPlaysEveryParticleSystemInTheColourAtThePosition) {
    PoolManager* pools = MakePools();
    EnrollFX& burst = Burst(pools->references.EnrollFXPool->GetNext());

    burst.SpawnFX(kRed, {3, 4, -0.5f});

    EXPECT_EQ(burst.transform().position(), (Vector3{3, 4, -0.5f}));
    for (const Ref<ParticleSystem>& particles : burst.references.Particles) {
        EXPECT_TRUE(particles->isPlaying());
        EXPECT_EQ(particles->startColor, kRed);
        ASSERT_FALSE(particles->particles().empty());
        // The first particle must already be at the new position, which holds only if the burst is
        // moved before it emits.
        EXPECT_EQ(particles->particles().front().position, (Vector3{3, 4, -0.5f}))
            << "emitted where it stands";
    }
}

TEST_F(EnrollFXTest, BurstGoesBackUnderThePoolContainerTwoSecondsLater) {
    PoolManager* pools = MakePools();
    ObjectPool& pool = *pools->references.EnrollFXPool;
    GameObject* unit = GameObject::Create("Unit");
    GameObject* pooled = pool.GetNext();
    Burst(pooled).SpawnFX(kRed, {3, 4, -0.5f});
    // Attached after the spawn, so the parent at the end shows whether the burst was really moved
    // back.
    pooled->transform().SetParent(&unit->transform()); // the unit carries it while it plays

    Run(1.9f);
    EXPECT_TRUE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &unit->transform());

    Run(0.2f);
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_EQ(pooled->transform().parent(), &pool.transform());
}

// Colour and position follow the latest call, while the return stays timed from the first one.
TEST_F(EnrollFXTest, SecondSpawnChangesTheBurstAtOnceButKeepsTheFirstTimer) {
    PoolManager* pools = MakePools();
    GameObject* pooled = pools->references.EnrollFXPool->GetNext();
    EnrollFX& burst = Burst(pooled);
    burst.SpawnFX(kRed, {3, 4, -0.5f});
    Run(1.0f);

    burst.SpawnFX(kBlue, {-6, 1, -0.5f});
    EXPECT_EQ(burst.transform().position(), (Vector3{-6, 1, -0.5f}));
    for (const Ref<ParticleSystem>& particles : burst.references.Particles)
        EXPECT_EQ(particles->startColor, kBlue);

    // 1.9 s after the first spawn; the next 0.2 s bring it to 2.1 s, yet only 1.1 s after the
    // second.
    Run(0.9f);
    EXPECT_TRUE(pooled->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(pooled->activeSelf()) << "two seconds after the first spawn";
}

TEST_F(EnrollFXTest, WithoutPoolsTheBurstOnlyDeactivates) {
    GameObject* holder = GameObject::Create("Holder");
    // A pool exists, but no PoolManager does, so the burst has nowhere to look up its way back.
    ObjectPool* pool = ObjectPool::AddNewPool(*holder, BurstTemplate());
    GameObject* unit = GameObject::Create("Unit");
    GameObject* pooled = pool->GetNext();
    pooled->transform().SetParent(&unit->transform());

    Burst(pooled).SpawnFX(kRed, Vector3::zero());
    Run(2.1f);

    EXPECT_FALSE(pooled->activeSelf());
    // Still attached to the unit, unlike the burst that had a PoolManager.
    EXPECT_EQ(pooled->transform().parent(), &unit->transform());
}

} // namespace
