#pragma once
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

// Every case starts and ends with no tween alive, as its engine comes and goes; frames
// are driven by hand.
class TweenFixture : public ::testing::Test {
protected:
    Engine engine;

    static void Step(float deltaTime, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            TweenManager::Update(deltaTime);
        }
    }

    static TweenHandle To(float& value, float endValue, float duration, Ease ease = Ease::Linear) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, endValue, duration)
            .SetEase(ease);
    }
};
