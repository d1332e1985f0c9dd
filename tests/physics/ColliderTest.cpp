/*
 * Checks where a collider lies and which body it belongs to after its object is scaled, turned,
 * moved, parented or given a body. Each test builds a small scene, changes it, and asks the
 * physics world what overlaps a point or a small sphere, so the answer comes from the world and
 * not from the collider's own fields. A change made straight before a query is seen without a
 * step, because transforms are synchronised automatically by default; motion by velocity needs
 * Step.
 */
#include <gmock/gmock.h>

#include "platform/physics/CircleCollider2D.h"
#include "tests/physics/PhysicsScene.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
class ColliderTest : public PhysicsScene {
protected:
    // The circle of 0.01 makes a near-point probe, so a tested point must lie further than that
    // from an edge. It answers for whatever collider is there, so a scene must keep other objects
    // away from its probes.
    bool Covers(float x, float y) { return !Physics::OverlapCircle2D(Vector2{x, y}, 0.01f).empty(); }
};

TEST_F(ColliderTest, BoxFootprintFollowsSizeCentreScaleAndHeading) {
    // A 2 x 1 box centred 1 to the right of its object, scaled by 2 along x, turned by 90
    // degrees: it covers x in [-0.5, 0.5] and y in [0, 4] around the object at (10, 0).
    GameObject* object = GameObject::Create("box");
    object->transform().SetPosition(Vector3{10, 0, 0});
    object->transform().SetLocalScale(Vector3{2, 1, 1});
    object->transform().SetEulerAngles(Vector3{0, 0, 90});
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(Vector3{2, 1, 1});
    box->SetCenter(Vector3{1, 0, 0});
    struct Case {
        float x, y;
        bool covered;
    };
    // Scaled, the box reaches from 0 to 4 along its own x, and the turn lays that along y. (12, 0)
    // would be inside if the turn were ignored, and (10.7, 2) if the scale of 2 also widened y.
    for (const Case c : {Case{10, 2, true}, Case{10.4f, 3.9f, true}, Case{10, 4.2f, false},
                         Case{10, -0.2f, false}, Case{10.7f, 2, false}, Case{12, 0, false}})
        EXPECT_EQ(Covers(c.x, c.y), c.covered) << c.x << ", " << c.y;
}

TEST_F(ColliderTest, SphereRadiusGrowsWithTheLargestScale) {
    GameObject* unit = Unit("unit", 0, 0, 0.5f);
    unit->transform().SetLocalScale(Vector3{1, 1, 3});
    // The z scale of 3 is the largest, so the radius is 0.5 * 3 = 1.5, in the xy plane too.
    EXPECT_TRUE(Covers(1.4f, 0));
    EXPECT_FALSE(Covers(1.6f, 0));
}

TEST_F(ColliderTest, StaticColliderFollowsItsObjectWhenMoved) {
    GameObject* building = Building("building", 0, 0, 2, 2, 4);
    EXPECT_TRUE(Covers(0, 0));
    // No step follows, so the query itself has to take in the move. The footprint is now x 19 to
    // 21 and y -1 to 1, which puts (20.9, 0.9) just inside a corner.
    building->transform().SetPosition(Vector3{20, 0, 0});
    EXPECT_FALSE(Covers(0, 0));
    EXPECT_TRUE(Covers(20.9f, 0.9f));
}

TEST_F(ColliderTest, ChildColliderFollowsItsBodyAndItsOwnLocalMoves) {
    GameObject* unit = Unit("unit", 0, 0);
    GameObject* reach = GameObject::Create("reach", &unit->transform());
    reach->transform().SetLocalPosition(Vector3{0, 3, 0});
    reach->AddComponent<SphereCollider>()->SetIsTrigger(true);
    EXPECT_TRUE(Covers(0, 3));
    BodyOf(unit).SetVelocity(Vector3{3, 0, 0});
    // 30 steps of 1/30 s at 3 units/s carry the body by 3, and its child from (0, 3) to (3, 3).
    Step(30);
    EXPECT_FALSE(Covers(0, 3));
    EXPECT_TRUE(Covers(3, 3));
    reach->transform().SetLocalPosition(Vector3{0, -3, 0});
    EXPECT_TRUE(Covers(3, -3));
    EXPECT_FALSE(Covers(3, 3));
}

TEST_F(ColliderTest, ColliderEnabledBeforeItsBodyMovesOntoTheBody) {
    GameObject* object = GameObject::Create("late");
    object->AddComponent<SphereCollider>();
    // This step runs while the sphere has no body, so the Rigidbody comes to a collider that
    // already stands in the world alone.
    Step();
    auto* body = object->AddComponent<Rigidbody>();
    body->SetVelocity(Vector3{3, 0, 0});
    Step(30);
    EXPECT_EQ(object->GetComponent<SphereCollider>()->attachedRigidbody(), body);
    EXPECT_TRUE(Covers(3, 0));
    // Without its body it stands still again, where it was left.
    body->SetEnabled(false);
    Step();
    EXPECT_EQ(object->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Covers(3, 0));
}

TEST_F(ColliderTest, ColliderParentedUnderABodyJoinsIt) {
    GameObject* unit = Unit("unit", 0, 0);
    GameObject* zone = GameObject::Create("zone");
    zone->transform().SetPosition(Vector3{0, 4, 0});
    auto* sphere = zone->AddComponent<SphereCollider>();
    Step();
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    // Parenting keeps the world position: the zone stays at (0, 4) and then travels 3 with the
    // unit.
    zone->transform().SetParent(&unit->transform());
    BodyOf(unit).SetVelocity(Vector3{3, 0, 0});
    Step(30);
    EXPECT_EQ(sphere->attachedRigidbody(), &BodyOf(unit));
    EXPECT_TRUE(Covers(3, 4));
    zone->transform().SetParent(nullptr);
    // The unit keeps its velocity and moves on for another second, so a zone still at x = 3 has
    // really been let go.
    Step(30);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    EXPECT_TRUE(Covers(3, 4));
}

TEST_F(ColliderTest, RuntimeTagAndLayerChangesAreSeen) {
    GameObject* unit = Unit("unit", 0, 0);
    EXPECT_EQ(Physics::OverlapSphere(Vector3{0, 0, -0.5f}, 1, {kUnitLayer}).size(), 1u);
    unit->SetLayer(kTeamLayer);
    unit->SetTag(Tag::Untagged);
    // No step lies between the change and this query, so the mask is matched against the layer the
    // object has now.
    EXPECT_THAT(Physics::OverlapSphere(Vector3{0, 0, -0.5f}, 1, {kUnitLayer}), IsEmpty());
    const std::vector<Collider*> found = Physics::OverlapSphere(Vector3{0, 0, -0.5f}, 1, {kTeamLayer});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0]->gameObject().CompareTag(kUnitTag));
}

TEST_F(ColliderTest, CircleCollider2DSpansEveryHeight) {
    GameObject* zone = GameObject::Create("zone");
    zone->AddComponent<CircleCollider2D>()->SetRadius(2);
    for (const float z : {-100.0f, 0.0f, 50.0f})
        EXPECT_EQ(Physics::OverlapSphere(Vector3{1.5f, 0, z}, 0.1f).size(), 1u) << z;
    EXPECT_THAT(Physics::OverlapSphere(Vector3{2.5f, 0, 0}, 0.1f), IsEmpty());
}
} // namespace
