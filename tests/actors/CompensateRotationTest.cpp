/*
 * Checks that the component cancels its parent's turn, by running single engine frames and
 * comparing world rotations. One test uses a three-level chain, the other an object without a
 * parent.
 */
#include <gtest/gtest.h>

#include "game/actors/CompensateRotation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

TEST(CompensateRotation, KeepsTheGrandparentsOrientationWhileTheParentTurns) {
    Engine engine;
    GameObject* grandparent = GameObject::Create("Rig");
    // The rig is itself turned, so a component that merely reset the child to no rotation would
    // fail.
    grandparent->transform().SetEulerAngles({0, 0, 90});
    GameObject* parent = GameObject::Create("Leader", &grandparent->transform());
    GameObject* child = GameObject::Create("Label", &parent->transform());
    child->AddComponent<CompensateRotation>();
    for (const float heading : {0.0f, 45.0f, 180.0f, 300.0f, 359.0f}) {
        parent->transform().SetLocalEulerAngles({0, 0, heading});
        engine.Frame(kFrame);
        // The angle between the rotations is compared, not their Euler values, which can differ
        // for one orientation.
        EXPECT_LT(Quaternion::Angle(child->transform().rotation(), grandparent->transform().rotation()),
                  0.01f)
            << heading;
    }
}

TEST(CompensateRotation, WithoutAParentItLeavesItsObjectAlone) {
    Engine engine;
    GameObject* root = GameObject::Create("Alone");
    // A tilt other than zero makes an unwanted reset visible.
    root->transform().SetEulerAngles({0, 0, 30});
    root->AddComponent<CompensateRotation>();
    engine.Frame(kFrame);
    EXPECT_NEAR(root->transform().eulerAngles().z, 30, 1e-3f);
}
} // namespace
