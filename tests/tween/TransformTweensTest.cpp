/*
 * Runs position, scale and rotation tweens on a real object, with and without a parent, and checks
 * the transform halfway through, where world and local space or the two rotation arcs give
 * different answers. Linear easing is set so that half the time means half the way.
 */
#include <gtest/gtest.h>

#include "platform/tween/TransformTweens.h"
#include "tests/tween/TweenFixture.h"

namespace {

class TransformTweensTest : public TweenFixture {
protected:
    // The engine belongs to the base class, so it is constructed before this object. The reference
    // below needs the object first, so the order of these two members matters.
    GameObject* object = GameObject::Create("moved");
    Transform& transform = object->transform();
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTweensTest, MoveAndScaleTheirChannels) {
    GameObject* const parent = GameObject::Create("parent");
    parent->transform().SetPosition(Vector3{10, 0, 0});
    // Passing false keeps the local position, so the object starts at (10, 0, 0) in the world and
    // is at (11, 2, 0) halfway to the target.
    transform.SetParent(&parent->transform(), false);

    TransformTweens::Move(transform, Vector3{12, 4, 0}, 1).SetEase(Ease::Linear);
    TransformTweens::Scale(transform, 3, 1).SetEase(Ease::Linear);
    Step(0.5f);
    ExpectNear(transform.position(), Vector3{11, 2, 0});
    ExpectNear(transform.localScale(), Vector3{2, 2, 2});

    TransformTweens::LocalMove(transform, Vector3{0, 0, -4}, 1).SetEase(Ease::Linear);
    Step(0.5f); // the world move ends first, then the local one starts from (2, 4, 0)
    ExpectNear(transform.localPosition(), Vector3{1, 2, -2});
}

TEST_F(TransformTweensTest, LocalRotateTakesTheShorterArc) {
    // From -170 to 170 degrees the short way is 20 degrees through 180; the long way would be at 0
    // by half time.
    transform.SetLocalRotation(Quaternion::Euler(Vector3{0, 0, -170}));
    TransformTweens::LocalRotate(transform, Quaternion::Euler(Vector3{0, 0, 170}), 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(transform.localEulerAngles().z, 180, 1e-2f);
}

TEST_F(TransformTweensTest, RotateTurnsInTheWorld) {
    GameObject* const parent = GameObject::Create("parent");
    parent->transform().SetLocalRotation(Quaternion::Euler(Vector3{0, 0, 30}));
    transform.SetParent(&parent->transform(), false);
    // The object starts at 30 degrees in the world, inherited from its parent. Halfway to 90 is
    // 60, which leaves 30 as its local angle.
    TransformTweens::Rotate(transform, Quaternion::Euler(Vector3{0, 0, 90}), 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(transform.eulerAngles().z, 60, 1e-2f);
    EXPECT_NEAR(transform.localEulerAngles().z, 30, 1e-2f);
}

TEST_F(TransformTweensTest, DieWithTheirObject) {
    int calls = 0;
    // No target is set here, so the helper itself has to tie the tween to the object.
    const TweenHandle move =
        TransformTweens::LocalMove(transform, Vector3{1, 1, 1}, 1).OnComplete([&] { ++calls; });
    Step(0.25f);
    Object::DestroyImmediate(object);
    Step(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(calls, 0);
}

} // namespace
