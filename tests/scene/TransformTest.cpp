/*
 * Checks directions, positions, parenting and activity in a small hierarchy against values worked
 * out by hand. The fixture gives each test a fresh engine with a parent and one child under it.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    // The engine must be declared before both objects, and parent before child, whose creation
    // uses it.
    Transform& parent = GameObject::Create("parent")->transform();
    Transform& child = GameObject::Create("child", &parent)->transform();
};

TEST_F(TransformTest, UpOfAQuarterTurnAboutZPointsAlongMinusX) {
    parent.SetRotation(Quaternion::Euler(0, 0, 90));
    ExpectNear(parent.up(), {-1, 0, 0});
    ExpectNear(parent.right(), {0, 1, 0});
    ExpectNear(parent.forward(), {0, 0, 1});
}

TEST_F(TransformTest, ChildWorldPoseComposesWithTheParent) {
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});
    // Scale, then turn, then shift: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    ExpectNear(child.position(), {10, 2, 0});
    child.SetPosition({10, 0, -4});
    // Going back, the offset from the parent is (0, 0, -4), and undoing the scale of 2 leaves -2.
    ExpectNear(child.localPosition(), {0, 0, -2});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 2})), {3, -1, 2});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOnlyWhenAsked) {
    parent.SetPosition({5, 5, 0});
    Transform& other = GameObject::Create("other")->transform();
    other.SetPosition({1, 2, 0});

    other.SetParent(&parent, true);
    ExpectNear(other.position(), {1, 2, 0});
    ExpectNear(other.localPosition(), {-4, -3, 0});

    // With false the local position stays, so the former (-4, -3, 0) becomes the world position.
    other.SetParent(nullptr, false);
    ExpectNear(other.position(), {-4, -3, 0});
}

TEST_F(TransformTest, MovingAParentMarksItsChildrenChanged) {
    child.hasChanged = false;
    parent.SetPosition({1, 0, 0});
    EXPECT_TRUE(child.hasChanged);
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    // Accepting this would close a loop, so the request is ignored and both links stay.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheSubtreeInHierarchyOnly) {
    parent.gameObject().SetActive(false);
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The child's own flag was never cleared, so leaving the inactive parent is enough to make it
    // active again.
    child.SetParent(nullptr);
    EXPECT_TRUE(child.gameObject().activeInHierarchy());
}
} // namespace
