/*
 * Checks that an effect's object lives as long as its particle system's duration and is destroyed
 * soon after.
 */
#include <gtest/gtest.h>

#include "game/presentation/DestroyParticlesOnComplete.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

TEST(DestroyParticlesOnCompleteTest, DestroysItsObjectAfterTheDuration) {
    Engine engine;
    GameObject* object = GameObject::Create("Effect");
    {
        const Engine::BuildScope scope(engine);
        object->AddComponent<ParticleSystem>()->duration = 0.5f;
        object->AddComponent<DestroyParticlesOnComplete>();
    }
    // The reference turns false once the object is destroyed, where the raw pointer would dangle.
    const Ref<GameObject> effect = object;

    for (int frame = 0; frame < 13; ++frame) // 0.43 s
        engine.Frame(kFrame);
    EXPECT_TRUE(effect);
    // Seventeen frames in all, about 0.57 s, which is past the 0.5 s duration.
    for (int frame = 0; frame < 4; ++frame)
        engine.Frame(kFrame);
    EXPECT_FALSE(effect);
}

} // namespace
