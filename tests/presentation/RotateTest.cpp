/*
 * Runs a spinner for a fixed number of frames and compares its final rotation with one computed
 * directly.
 */
#include <gtest/gtest.h>

#include "game/presentation/Rotate.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

TEST(RotateTest, SpinsAboutItsLocalAxesAtSpeedTimesRate) {
    Engine engine;
    GameObject* object = GameObject::Create("Spinner");
    const Quaternion start = Quaternion::Euler(-90, 0, 0);
    object->transform().SetLocalRotation(start);
    auto* spinner = object->AddComponent<Rotate>();
    spinner->eulerAngles = {0, 0, 90};
    spinner->speed = 2;

    for (int frame = 0; frame < 15; ++frame) // half a second
        engine.Frame(1.0f / 30.0f);

    // 90 degrees a second at speed 2 for half a second gives 90 degrees. Multiplying on the right
    // of the start turns about the local axis.
    const Quaternion expected = start * Quaternion::Euler(0, 0, 90);
    EXPECT_LT(Quaternion::Angle(object->transform().localRotation(), expected), 0.01f);
}

} // namespace
