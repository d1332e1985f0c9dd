/*
 * Checks the physics queries: rays, swept boxes and overlaps with spheres, boxes and flat circles.
 * Tests place units and buildings through the fixture, run a query and compare the names of the
 * colliders found, along with distance, point and normal where a hit has them. Height runs along
 * negative z, so a building of height 4 fills z 0 to -4 and a unit of radius 0.5 fills -1 to 0.
 * The last tests cover when moved transforms reach the queries, and the settings that govern this
 * and the step.
 */
#include <gmock/gmock.h>

#include "tests/physics/PhysicsScene.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {
class PhysicsQueryTest : public PhysicsScene {
protected:
    // Keeps the order of the results, so a test can check the order with ElementsAre or leave it
    // open with UnorderedElementsAre.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders)
            names.push_back(collider->gameObject().name());
        return names;
    }
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const RaycastHit& hit : hits)
            names.push_back(hit.collider->gameObject().name());
        return names;
    }
};

// The occluder pass: a ray from behind the camera, through it, to the point the rig follows.
struct SightCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* label;
    Vector3 camera;
    Vector3 rig;
    float height;
    // True when the building must be hit; normal is read only then, and the other cases leave it
    // empty.
    bool hidden;
    Vector3 normal;
};

class PhysicsLineOfSightTest : public PhysicsQueryTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(PhysicsLineOfSightTest, CameraRayReportsTheBuildingsInTheWay) {
    const SightCase& c = GetParam();
    Building("building", 0, 0, 4, 4, c.height);
    Unit("unit", 0, -1); // on the line, but not on the ray's layers
    const Vector3 toRig = c.rig - c.camera;
    // The ray starts as far behind the camera as the rig lies ahead, so twice the length ends
    // exactly at the rig. For ThroughTheWall toRig is (0, 30, 8), the start (0, -50, -16) and the
    // length about 62. The ray meets the wall at y = -2 with z = -3.2, below a roof at -4 but
    // above one at -1, which is why the low building is missed.
    const std::vector<RaycastHit> hits = Physics::RaycastAll(c.camera - toRig, toRig, 2 * toRig.magnitude(),
                                                             {kBuildingLayer, kSeeThroughLayer});
    if (!c.hidden) {
        EXPECT_THAT(hits, IsEmpty());
        return;
    }
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "building");
    EXPECT_NEAR(hits[0].normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hits[0].normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, c.normal.z, 1e-4f);
    // The hit point lies on the building's surface.
    EXPECT_GE(hits[0].point.z, -c.height - 1e-3f);
    // The building is 4 deep around y = 0, so its surface stays within 2 either way.
    EXPECT_LE(std::abs(hits[0].point.y), 2 + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, PhysicsLineOfSightTest,
    ::testing::Values(SightCase{"ThroughTheWall", {0, -20, -8}, {0, 10, 0}, 4, true, {0, -1, 0}},
                      SightCase{"ThroughTheRoof", {0, -10, -8}, {0, 10, 0}, 4, true, {0, 0, -1}},
                      SightCase{"OverALowBuilding", {0, -20, -8}, {0, 10, 0}, 1, false, {}},
                      SightCase{"BesideTheBuilding", {5, -20, -8}, {5, 10, 0}, 4, false, {}},
                      SightCase{"CameraAboveTheRoof", {0, 0, -30}, {0, 2.2f, 0}, 4, true, {0, 0, -1}},
                      SightCase{"StraightDown", {1, 1, -30}, {1, 1, 0}, 4, true, {0, 0, -1}}),
    [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.label); });

TEST_F(PhysicsQueryTest, RaycastAllGivesEveryColliderNearestFirstButNotTheOneItStartsIn) {
    Unit("self", 0, 0);
    // far is made before near and wall, so the expected order can only come from distance, not
    // from creation.
    Unit("far", 10, 0);
    Unit("near", 4, 0, 0.5f, true);
    Building("wall", 7, 0, 1, 4, 4);
    Unit("aside", 5, 3);
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3{0, 0, -0.5f}, Vector3{1, 0, 0}, 15);
    EXPECT_THAT(Names(hits), ElementsAre("near", "wall", "far"));
    // The sphere at x = 4 with radius 0.5 is met at 3.5. It is a trigger, so rays report triggers
    // too.
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4f);
    EXPECT_THAT(Names(Physics::RaycastAll(Vector3{0, 0, -0.5f}, Vector3{1, 0, 0}, 15, {kUnitLayer})),
                ElementsAre("near", "far"));
    // The wall's face is at 6.5, just out of reach of a ray of length 6.
    EXPECT_THAT(Names(Physics::RaycastAll(Vector3{0, 0, -0.5f}, Vector3{1, 0, 0}, 6)), ElementsAre("near"));
}

TEST_F(PhysicsQueryTest, OverlapQueriesHonourMasksAndTags) {
    Unit("neutral", 0, 2, 0.5f, true);
    GameObject* member = Unit("member", 2, 0);
    Building("building", -3, 0, 2, 2, 4);
    // A child with its own layer: it has to be filtered by that layer and not by its parent's.
    GameObject* trigger = GameObject::Create("teamTrigger", &member->transform());
    trigger->SetLayer(kOtherTeamLayer);
    trigger->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Unit("distant", 30, 0);
    const Vector3 center{0, 0, -0.5f};

    EXPECT_THAT(Names(Physics::OverlapSphere(center, 5)),
                UnorderedElementsAre("neutral", "member", "building", "teamTrigger"));
    EXPECT_THAT(Names(Physics::OverlapSphere(center, 5, {kUnitLayer})),
                UnorderedElementsAre("neutral", "member"));
    EXPECT_THAT(Names(Physics::OverlapSphere(center, 5, {kBuildingLayer, kOtherTeamLayer})),
                UnorderedElementsAre("building", "teamTrigger"));
    // An empty mask given explicitly finds nothing, whereas leaving the mask out, as in the first
    // query, searches these layers.
    EXPECT_THAT(Physics::OverlapSphere(center, 5, {}), IsEmpty());

    // What the spawner's placement test asks: any building or unit near the point?
    int tagged = 0;
    for (Collider* collider : Physics::OverlapCircle2D(Vector2{0, 0}, 5))
        tagged +=
            collider->gameObject().CompareTag(kBuildingTag) || collider->gameObject().CompareTag(kUnitTag);
    // Neutral, member and building. The child trigger is in range too, but has no tag of its own
    // and does not count through its parent.
    EXPECT_EQ(tagged, 3);
}

TEST_F(PhysicsQueryTest, OverlapSphereMeasuresInThreeDimensionsAndTheCircleInTwo) {
    Unit("unit", 0, 0); // spans z -1 to 0
    struct Case {
        Vector3 center;
        float radius;
        bool found;
    };
    // The unit's centre is (0, 0, -0.5) with radius 0.5. From 1.2 away a radius of 0.8 reaches it
    // (1.3 in all) and 0.6 does not (1.1). From z = -3 the distance is 2.5, so 1.9 falls short and
    // 2.1 reaches. The last case would touch if z were ignored: 0.6 across is less than 0.7, but
    // the true distance is about 1.25.
    for (const Case c : {Case{{0, 0, -0.5f}, 0.1f, true}, Case{{1.2f, 0, -0.5f}, 0.8f, true},
                         Case{{1.2f, 0, -0.5f}, 0.6f, false}, Case{{0, 0, -3}, 1.9f, false},
                         Case{{0, 0, -3}, 2.1f, true}, Case{{0.6f, 0, 0.6f}, 0.2f, false}})
        EXPECT_EQ(Physics::OverlapSphere(c.center, c.radius).size(), c.found ? 1u : 0u)
            << c.center.x << ", " << c.center.z << " r " << c.radius;
    // Only x and y count here: 0.5 + 0.5 reaches over 0.9, while 0.6 + 0.5 falls short of 1.2.
    EXPECT_EQ(Physics::OverlapCircle2D(Vector2{0.9f, 0}, 0.5f).size(), 1u);
    EXPECT_THAT(Physics::OverlapCircle2D(Vector2{1.2f, 0}, 0.6f), IsEmpty());
}

TEST_F(PhysicsQueryTest, OverlapBoxIsAxisAlignedAndHasDepth) {
    Building("building", 0, 0, 4, 4, 4); // z 0 to -4
    Unit("unit", 10, 0);                 // z -1 to 0
    struct Case {
        Vector3 center, halfExtents;
        std::vector<std::string> names;
    };
    // The building's side is at x = 2: a box from 1.9 touches it, one from 2.1 does not. The
    // fourth box ends at z = -4.1, just above the roof. The last two share their x range of -0.2
    // to 10.2, but the final one spans z -4 to -2 and so passes over the unit.
    const std::vector<Case> cases = {
        {{0, 0, -2}, {1, 1, 1}, {"building"}},
        {{3, 0, -2}, {1.1f, 1, 1}, {"building"}},
        {{3.5f, 0, -2}, {1.4f, 1, 1}, {}},
        {{0, 0, -6}, {1, 1, 1.9f}, {}},
        {{5, 0, -0.5f}, {5.2f, 1, 0.5f}, {"building", "unit"}},
        {{5, 0, -3}, {5.2f, 1, 1}, {"building"}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Names(Physics::OverlapBox(c.center, c.halfExtents)),
                    ::testing::UnorderedElementsAreArray(c.names))
            << c.center.x << ", " << c.center.z;
}

TEST_F(PhysicsQueryTest, BoxCastAllSweepsAnOrientedBoxAhead) {
    Unit("bot", 0, 0);
    Unit("ahead", 1.5f, 8);
    Unit("wide", 3.2f, 8);
    Unit("beyond", 0, 20);
    Unit("behind", 0, -5);
    // Its near edge at y = 0.7 is inside the box, which reaches y = 1 before it moves.
    Unit("close", 0, 1.2f);
    // Heading 0 faces +y; the box is 2 to each side across the heading.
    const std::vector<RaycastHit> hits = Physics::BoxCastAll(
        Vector3{0, 0, -0.5f}, Vector3{2, 1, 0}, Vector3{0, 1, 0}, Quaternion::Euler(0, 0, 0), 15);
    // wide begins at x = 2.7, outside the half width of 2, and beyond begins at y = 19.5, past the
    // sweep's end at 16. The order is left open because two hits share the distance 0.
    ASSERT_THAT(Names(hits), UnorderedElementsAre("bot", "close", "ahead"));
    // Unlike RaycastAll, the sweep does report what it overlaps at its start.
    EXPECT_EQ(hits[0].distance, 0); // the bot itself and what the box covers at its start
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_EQ(hits[2].collider->gameObject().name(), "ahead");
    // From the unit's centre at 8, take its radius and the box's half length: the box travels 6.5
    // before touching.
    EXPECT_NEAR(hits[2].distance, 8 - 0.5f - 1, 0.05f);
    EXPECT_NEAR(hits[2].normal.y, -1, 1e-3f);
    EXPECT_NEAR(hits[2].point.y, 7.5f, 0.05f);

    // Turned to face -x, a narrow box finds what lies to the left, within its width.
    Unit("left", -9, 1.8f);
    Unit("leftWide", -9, 3);
    // The quarter turn lays the half width of 2 along y and the 0.1 along x. left at y = 1.8 is
    // within that width; leftWide begins at 2.5 and is missed.
    std::vector<RaycastHit> turned = Physics::BoxCastAll(Vector3{0, 0, -0.5f}, Vector3{2, 0.1f, 0},
                                                         Vector3{-1, 0, 0}, Quaternion::Euler(0, 0, 90), 15);
    // bot and close lie within the box at its start again, so they are dropped to leave only what
    // the sweep ran into.
    std::erase_if(turned, [](const RaycastHit& hit) { return hit.distance == 0; });
    EXPECT_THAT(Names(turned), ElementsAre("left"));
}

TEST_F(PhysicsQueryTest, WithoutAutomaticSyncQueriesWaitForSyncTransforms) {
    Physics::settings().autoSyncTransforms = false;
    GameObject* unit = Unit("unit", 0, 0);
    EXPECT_EQ(Physics::OverlapCircle2D(Vector2{0, 0}, 0.1f).size(), 1u); // a new collider is seen at once
    unit->transform().SetPosition(Vector3{10, 0, -0.5f});
    // The move has not reached the physics world yet, so the query still finds the unit in its old
    // place.
    EXPECT_EQ(Physics::OverlapCircle2D(Vector2{0, 0}, 0.1f).size(), 1u);
    Physics::SyncTransforms();
    EXPECT_THAT(Physics::OverlapCircle2D(Vector2{0, 0}, 0.1f), IsEmpty());
    EXPECT_EQ(Physics::OverlapCircle2D(Vector2{10, 0}, 0.1f).size(), 1u);
}

// A pooled unit wakes where it stood and is then put in its place: the next query finds it
// there, though nothing else moved since the last step.
TEST_F(PhysicsQueryTest, AUnitPlacedAfterItsActivationIsFoundWhereItWasPut) {
    GameObject* pooled = Unit("pooled", 0, 0);
    pooled->SetActive(false);
    Unit("other", 20, 0);
    Step();
    pooled->SetActive(true);
    pooled->transform().SetPosition(Vector3{10, 0, -0.5f});
    EXPECT_EQ(Physics::OverlapCircle2D(Vector2{10, 0}, 0.1f).size(), 1u);
    // The place where it woke must be empty as well, so the move has replaced that position.
    EXPECT_THAT(Physics::OverlapCircle2D(Vector2{0, 0}, 0.1f), IsEmpty());
}

TEST_F(PhysicsQueryTest, SettingsReachTheStepAndResetRestoresTheDefaults) {
    PhysicsSettings& settings = Physics::settings();
    // Values other than the defaults of 8 and 3, so that the check after Reset can tell whether
    // they were restored.
    settings.velocityIterations = 4;
    settings.positionIterations = 2;
    Unit("a", 0, 0);
    Unit("b", 0.8f, 0);
    Step();
    EXPECT_THAT(log, ElementsAre("a:Collision:b", "b:Collision:a"));
    // The engine going away forgets the world; colliders still about let go of it safely.
    Physics::Reset();
    const PhysicsSettings& fresh = Physics::settings();
    EXPECT_EQ(fresh.velocityIterations, 8);
    EXPECT_EQ(fresh.positionIterations, 3);
    EXPECT_FALSE(fresh.continuousCollision);
    EXPECT_TRUE(fresh.autoSyncTransforms);
}
} // namespace
