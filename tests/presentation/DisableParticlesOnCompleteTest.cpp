/*
 * Checks that an effect's object is deactivated once its particle system's duration has passed,
 * and that enabling it again starts the wait from zero. Each test builds a one-second effect,
 * steps the engine by whole frames and looks at the object on both sides of the deadline.
 */
#include <gtest/gtest.h>

#include "game/presentation/DisableParticlesOnComplete.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class DisableParticlesOnCompleteTest : public ::testing::Test {
protected:
    Engine engine;

    // An effect of one second, enabled from the start.
    GameObject* MakeEffect() {
        GameObject* effect = GameObject::Create("Effect");
        const Engine::BuildScope scope(engine);
        effect->AddComponent<ParticleSystem>()->duration = 1;
        effect->AddComponent<DisableParticlesOnComplete>();
        return effect;
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.9 s is 27 frames even if the division comes
        // out slightly below 27.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames)
            engine.Frame(kFrame);
    }
};

TEST_F(DisableParticlesOnCompleteTest, DeactivatesItsObjectAfterTheDuration) {
    GameObject* effect = MakeEffect();
    Run(0.9f);
    EXPECT_TRUE(effect->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(DisableParticlesOnCompleteTest, EnablingAgainRestartsTheWait) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*reenable)(GameObject&);
    };
    const Case cases[] = {
        {"object deactivated and activated",
         [](GameObject& effect) {
             effect.SetActive(false);
             effect.SetActive(true);
         }},
        {"component disabled and enabled",
         [](GameObject& effect) {
             auto* component = effect.GetComponent<DisableParticlesOnComplete>();
             component->SetEnabled(false);
             component->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* effect = MakeEffect();
        Run(0.6f);
        c.reenable(*effect);

        // 1.2 s since the effect was built but only 0.6 s since it was enabled again, so a
        // surviving first wait would show here.
        Run(0.6f);
        EXPECT_TRUE(effect->activeSelf()) << "the first wait no longer counts";
        // Now 1.1 s after the second enabling, past the one-second duration.
        Run(0.5f);
        EXPECT_FALSE(effect->activeSelf());
    }
}

} // namespace
