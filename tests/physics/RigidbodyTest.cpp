/*
 * Sets velocity, drag, rotation and kinematic state on rigid bodies, runs whole physics steps and
 * checks where the objects end up. State goes in through the body or the transform, Step carries
 * it through the simulation, and the result is read back from either side, so the tests also pin
 * how the two are kept in line. The expected distances rest on 30 steps making one second: a speed
 * of 3 gives 3 units after Step(30).
 */
#include <cmath>
#include <numbers>

#include "tests/physics/PhysicsScene.h"

namespace {
class RigidbodyTest : public PhysicsScene {};

TEST_F(RigidbodyTest, VelocityMovesTheObjectInThePlaneAndKeepsItsHeight) {
    GameObject* unit = Unit("unit", 0, 0);
    BodyOf(unit).SetVelocity(Vector3{3, 4, 9});
    // The 9 on z is dropped when the velocity is set, before a step has run.
    EXPECT_EQ(BodyOf(unit).velocity(), (Vector3{3, 4, 0}));
    Step(30);
    const Vector3 position = unit->transform().position();
    EXPECT_NEAR(position.x, 3, 1e-3f);
    EXPECT_NEAR(position.y, 4, 1e-3f);
    // Compared exactly, unlike x and y: z takes no part in the motion, so not even rounding may
    // change it.
    EXPECT_EQ(position.z, -0.5f);
}

TEST_F(RigidbodyTest, VelocitySetBeforeTheFirstActivationIsKept) {
    GameObject* object = GameObject::Create("pooled");
    // Switched off before the components are added, so the velocity is set on a body that has not
    // been active yet and has to survive until activation. 15 steps at speed 2 then give x = 1.
    object->SetActive(false);
    auto* body = object->AddComponent<Rigidbody>();
    object->AddComponent<SphereCollider>();
    body->SetVelocity(Vector3{2, 0, 0});
    object->SetActive(true);
    Step(15);
    EXPECT_NEAR(object->transform().position().x, 1, 1e-3f);
}

TEST_F(RigidbodyTest, DragShrinksVelocityEachStep) {
    struct Case {
        float drag;
        float expected;
    };
    // One step divides the velocity by 1 + step time * drag: with 1/30 s, drag 14 turns 10 into
    // about 6.82 and drag 8 into about 7.89.
    for (const Case c : {Case{0, 10}, Case{14, 10 / (1 + kFrame * 14)}, Case{8, 10 / (1 + kFrame * 8)}}) {
        GameObject* unit = Unit("unit", 0, 0);
        BodyOf(unit).SetDrag(c.drag);
        BodyOf(unit).SetVelocity(Vector3{10, 0, 0});
        Step();
        EXPECT_NEAR(BodyOf(unit).velocity().x, c.expected, 1e-4f) << "drag " << c.drag;
        // Removed at once, because the next case puts its unit on the same spot and the two would
        // push each other.
        Object::DestroyImmediate(unit);
    }
}

TEST_F(RigidbodyTest, GravityFlagIsAcceptedAndMovesNothing) {
    GameObject* unit = Unit("unit", 5, 5);
    BodyOf(unit).SetUseGravity(true);
    Step(30);
    EXPECT_EQ(unit->transform().position(), (Vector3{5, 5, -0.5f}));
    BodyOf(unit).SetUseGravity(false);
    EXPECT_FALSE(BodyOf(unit).useGravity());
}

TEST_F(RigidbodyTest, KinematicBodyStandsStillButPushes) {
    GameObject* wall = Unit("wall", 0, 0, 1);
    BodyOf(wall).SetIsKinematic(true);
    BodyOf(wall).SetVelocity(Vector3{5, 0, 0}); // ignored while kinematic
    GameObject* runner = Unit("runner", -4, 0);
    BodyOf(runner).SetVelocity(Vector3{4, 0, 0});
    Step(60);
    EXPECT_EQ(wall->transform().position(), (Vector3{0, 0, -0.5f}));
    EXPECT_EQ(BodyOf(wall).velocity(), Vector3::zero());
    // Unhindered, the runner would cover 8 units in these 60 steps and end at x = 4.
    EXPECT_LT(runner->transform().position().x, -1.4f);

    // Moved by game code, the kinematic body shoves what stands in its way.
    GameObject* bystander = Unit("bystander", 0, 3);
    for (int i = 1; i <= 30; ++i) {
        // The wall climbs 0.1 a step up to y = 3, where the bystander stood at the start.
        wall->transform().SetPosition(Vector3{0, 0.1f * i, -0.5f});
        Step();
    }
    EXPECT_GT(bystander->transform().position().y, 4.3f);

    // Released, it moves again.
    BodyOf(wall).SetIsKinematic(false);
    BodyOf(wall).SetVelocity(Vector3{0, -3, 0});
    Step();
    EXPECT_LT(wall->transform().position().y, 3);
}

TEST_F(RigidbodyTest, ObjectMovedByGameCodeTakesItsBodyAlong) {
    GameObject* unit = Unit("unit", 0, 0);
    BodyOf(unit).SetVelocity(Vector3{3, 0, 0});
    Step();
    // The velocity must outlive the jump: one more step at speed 3 adds 0.1 to the new x of 50.
    unit->transform().SetPosition(Vector3{50, 50, -0.5f});
    Step();
    EXPECT_NEAR(unit->transform().position().x, 50.1f, 1e-4f);
    EXPECT_NEAR(unit->transform().position().y, 50, 1e-4f);
}

TEST_F(RigidbodyTest, MoveRotationTurnsTheObjectAtTheNextStep) {
    GameObject* leader = Unit("leader", 0, 0);
    // The body reports the target angle straight away, while the object keeps its old one until
    // the step.
    BodyOf(leader).MoveRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(leader->transform().eulerAngles().z, 0, 1e-4f);
    EXPECT_NEAR(BodyOf(leader).rotation().eulerAngles().z, 90, 1e-3f);
    Step();
    EXPECT_NEAR(leader->transform().eulerAngles().z, 90, 1e-3f);
    // The up axis now points along -x, as the steering expects.
    EXPECT_NEAR(leader->transform().up().x, -1, 1e-4f);
}

TEST_F(RigidbodyTest, MoveRotationWinsOverAMoveOfTheObjectInTheSameFrame) {
    GameObject* leader = Unit("leader", 0, 0);
    Step();
    BodyOf(leader).MoveRotation(Quaternion::Euler(0, 0, 45));
    // The moved object still carries its old angle of 0. Taking over its new position must not
    // overwrite the 45 degrees that wait for the step.
    leader->transform().SetPosition(Vector3{2, 0, -0.5f});
    Step();
    EXPECT_NEAR(leader->transform().eulerAngles().z, 45, 1e-3f);
    EXPECT_NEAR(leader->transform().position().x, 2, 1e-4f);
}

TEST_F(RigidbodyTest, AngularVelocityTurnsAboutZ) {
    GameObject* unit = Unit("unit", 0, 0);
    // Only the z part is kept. A quarter turn in radians per second makes 90 degrees after 30
    // steps.
    BodyOf(unit).SetAngularVelocity(Vector3{7, 7, std::numbers::pi_v<float> / 2});
    EXPECT_EQ(BodyOf(unit).angularVelocity(), (Vector3{0, 0, std::numbers::pi_v<float> / 2}));
    Step(30);
    EXPECT_NEAR(unit->transform().eulerAngles().z, 90, 0.01f);
    BodyOf(unit).SetAngularVelocity(Vector3::zero());
    Step();
    EXPECT_NEAR(unit->transform().eulerAngles().z, 90, 0.01f);
}

TEST_F(RigidbodyTest, ChildBodyStandingStillRidesAlongWithItsParent) {
    GameObject* leader = Unit("leader", 0, 0);
    GameObject* member = Unit("member", 0, -2.5f);
    member->transform().SetParent(&leader->transform());
    BodyOf(member).SetIsKinematic(true);
    BodyOf(leader).SetVelocity(Vector3{3, 0, 0});
    Step(30);
    EXPECT_NEAR(member->transform().position().x, 3, 1e-3f);
    // Its body is where its object is.
    const std::vector<Collider*> found = Physics::OverlapCircle2D(Vector2{3, -2.5f}, 0.1f);
    // Must hold before found[0] is read. The circle lies at the member's new place, so a body left
    // behind at x = 0 would not be found.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), member);
}

TEST_F(RigidbodyTest, BodiesWeighTheSameWhateverTheirSize) {
    GameObject* small = Unit("small", -1, 0, 0.5f);
    GameObject* large = Unit("large", 1, 0, 1.0f);
    // Opposite speeds cancel out only between equal masses. If mass grew with size, the large body
    // would carry on and push the small one back.
    BodyOf(small).SetVelocity(Vector3{2, 0, 0});
    BodyOf(large).SetVelocity(Vector3{-2, 0, 0});
    Step(10);
    // A head-on bump of equal masses stops both.
    EXPECT_NEAR(BodyOf(small).velocity().x, 0, 0.05f);
    EXPECT_NEAR(BodyOf(large).velocity().x, 0, 0.05f);
}
} // namespace
