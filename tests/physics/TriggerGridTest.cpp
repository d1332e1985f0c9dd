/*
 * Plays the same scripted scenes with reach triggers answered by Box2D's sensors and by the grid,
 * and demands the same log from both. Each Scene sets the global physics settings and builds units
 * whose ContactLogs write into its log; a Case moves them and calls Step, which ends with a bar in
 * the log. Play gives each run a Scene of its own, so no object carries over. The tests after the
 * cases use the grid alone and look at what the logs can't show: body, contact and pair counts,
 * queries, and removal during dispatch.
 */
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "tests/physics/ContactLog.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using GridTriggers = PhysicsSettings::GridTriggers;

namespace {
constexpr float kFrame = 1.0f / 30.0f;
// Layers numbered as a game numbers its own.
constexpr Layer kUnitLayer{1};
constexpr Layer kReachLayer{4};
constexpr Layer kOtherReachLayer{5};
constexpr Layer kLoneLayer{20}; // meets nothing

// A world of units with a reach child as the crowd has them, run once with the reach
// answered by Box2D's sensors and once by the grid: the two logs must agree.
class Scene {
public:
    // The members are built before this body runs, so the engine already exists when the settings
    // and the layer matrix are written.
    explicit Scene(GridTriggers answer) {
        // Held against Box2D's own sensors: Box2D steps the bodies.
        Physics::settings().solver = PhysicsSettings::Solver::Box2D;
        Physics::settings().gridTriggers = answer;
        // The reach layers meet only themselves, and each other.
        for (int index = 0; index < LayerMask::LayerCount; ++index) {
            const Layer layer{static_cast<uint8_t>(index)};
            // The third argument is whether to ignore the pair: for index 1 it is true, so a reach
            // never meets a unit's body, and for 4 and 5 it is false.
            for (const Layer reach : {kReachLayer, kOtherReachLayer})
                Physics::IgnoreLayerCollision(reach, layer,
                                              layer != kReachLayer && layer != kOtherReachLayer);
            Physics::IgnoreLayerCollision(kLoneLayer, layer);
        }
    }

    // Declared before the engine so that it is destroyed after it: the ContactLogs hold a
    // reference to it for as long as they live.
    std::vector<std::string> log;

    // The body sphere has radius 0.5 and the reach 1 by default, so two units 1.5 apart overlap
    // with their reaches (1 + 1) but not their bodies (0.5 + 0.5). Both objects get a ContactLog,
    // so a reach contact can be logged under the child's name and the unit's.
    GameObject* Unit(const std::string& name, float x, float y, float reach = 1) {
        GameObject* unit = GameObject::Create(name);
        unit->SetLayer(kUnitLayer);
        unit->transform().SetPosition(Vector3{x, y, -0.5f});
        unit->AddComponent<Rigidbody>();
        unit->AddComponent<SphereCollider>()->SetRadius(0.5f);
        unit->AddComponent<ContactLog>(log);
        GameObject* child = GameObject::Create(name + ".reach", &unit->transform());
        child->SetLayer(kReachLayer);
        auto* sphere = child->AddComponent<SphereCollider>();
        sphere->SetRadius(reach);
        sphere->SetIsTrigger(true);
        sphere->SetGridTrigger(true);
        child->AddComponent<ContactLog>(log);
        return unit;
    }
    // Relies on the reach being the unit's first child.
    static GameObject& ReachOf(GameObject* unit) { return unit->transform().GetChild(0)->gameObject(); }
    static SphereCollider& ReachSphere(GameObject* unit) {
        return *ReachOf(unit).GetComponent<SphereCollider>();
    }
    static Rigidbody& BodyOf(GameObject* unit) { return *unit->GetComponent<Rigidbody>(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Physics::Simulate(kFrame);
        // One bar for each call, not each frame, so Step(40) compares which contacts came and in
        // what order, not in which of the 40 frames.
        log.push_back("|");
    }

private:
    Engine _engine;
};

struct Case {
    const char* name;
    std::function<void(Scene&)> play;
};

std::vector<std::string> Play(const Case& c, GridTriggers answer) {
    Scene scene(answer);
    c.play(scene);
    return scene.log;
}

class TriggerGridAgreesTest : public ::testing::TestWithParam<Case> {};

// The sensors' log is the reference. Two empty logs would agree as well, so the last check wants
// at least one entry that is not a bar.
TEST_P(TriggerGridAgreesTest, TheGridReportsWhatBox2DSensorsReport) {
    const std::vector<std::string> sensors = Play(GetParam(), GridTriggers::Box2D);
    EXPECT_EQ(Play(GetParam(), GridTriggers::Grid), sensors);
    EXPECT_EQ(Play(GetParam(), GridTriggers::GridBesideInertBox2D), sensors);
    EXPECT_GT(std::count_if(sensors.begin(), sensors.end(), [](const std::string& e) { return e != "|"; }),
              0);
}

const Case kCases[] = {
    {"ApproachingUnitsBeginOnceAndAgainAfterParting",
     [](Scene& s) {
         // From 8 apart and closing at 6 a second, the reaches meet at distance 2 after 1 second,
         // about frame 30, and the bodies at distance 1 some five frames later.
         GameObject* a = s.Unit("a", -4, 0);
         GameObject* b = s.Unit("b", 4, 0);
         Scene::BodyOf(a).SetVelocity({3, 0, 0});
         Scene::BodyOf(b).SetVelocity({-3, 0, 0});
         s.Step(40);
         Scene::BodyOf(a).SetVelocity({-6, 0, 0});
         Scene::BodyOf(b).SetVelocity({6, 0, 0});
         s.Step(30);
         Scene::BodyOf(a).SetVelocity({6, 0, 0});
         Scene::BodyOf(b).SetVelocity({-6, 0, 0});
         s.Step(30);
     }},
    {"ContactsOfOneStepGoOutInRegistrationOrderWithTheBodies",
     [](Scene& s) {
         s.Unit("p", 20, 0);
         GameObject* q = s.Unit("q", 30, 0);
         s.Unit("r", 40, 0);
         s.Step();
         // The new pair t and u and the older p and q, now also 0.8 apart, begin in the same step,
         // with bodies and reaches both overlapping, so the order of the entries is what is
         // compared.
         s.Unit("t", 0, 0);
         s.Unit("u", 0.8f, 0);
         q->transform().SetPosition(Vector3{20.8f, 0, -0.5f});
         s.Step(2);
     }},
    {"BorderlineDistancesFollowBox2DsTestToTheLastBit",
     [](Scene& s) {
         // Near the origin floats are fine enough to step through the last few ulps.
         int row = 0;
         // Added to the radii's sum of 2; rows are 5 apart, so a reach can meet only its partner.
         for (const float gap :
              {-1e-6f, -4e-7f, -2e-7f, 0.0f, 2e-7f, 5e-7f, 1e-6f, 1.2e-6f, 1.5e-6f, 2e-6f}) {
             const auto y = static_cast<float>(5 * row++);
             s.Unit("left" + std::to_string(row), 0, y);
             s.Unit("right" + std::to_string(row), 2 + gap, y);
         }
         s.Step(2);
     }},
    {"LayerSwitchForgetsThePairAndSwitchingBackBeginsItAgain",
     [](Scene& s) {
         GameObject* a = s.Unit("a", 0, 0);
         s.Unit("b", 1.5f, 0);
         s.Step();
         Scene::ReachOf(a).SetLayer(kLoneLayer);
         s.Step(2);
         Scene::ReachOf(a).SetLayer(kOtherReachLayer); // meets the other, the pair begins
         s.Step(2);
         Scene::ReachOf(a).SetLayer(kReachLayer); // still meets: no news
         s.Step(2);
     }},
    {"PooledUnitLeavesAndBeginsAfreshWherePlaced",
     [](Scene& s) {
         GameObject* pooled = s.Unit("pooled", 0, 0);
         s.Unit("b", 1.5f, 0);
         s.Step();
         // Two ways out and back: first the whole unit, moved while inactive, then only its reach
         // sphere.
         pooled->SetActive(false);
         s.Step();
         pooled->transform().SetPosition(Vector3{0.5f, 0, -0.5f});
         pooled->SetActive(true);
         s.Step();
         Scene::ReachSphere(pooled).SetEnabled(false);
         s.Step();
         Scene::ReachSphere(pooled).SetEnabled(true);
         s.Step();
     }},
    {"KinematicSwitchKeepsAPairThatCanStillMeet",
     [](Scene& s) {
         GameObject* a = s.Unit("a", 0, 0);
         GameObject* b = s.Unit("b", 1.5f, 0);
         s.Step();
         Scene::BodyOf(a).SetIsKinematic(true);
         s.Step(2); // one dynamic body left: the pair goes on
         Scene::BodyOf(b).SetIsKinematic(true);
         s.Step(2); // two kinematic bodies never meet
         Scene::BodyOf(a).SetIsKinematic(false);
         s.Step(2); // so this is a new pair
         Scene::BodyOf(b).SetIsKinematic(false);
         s.Step(2);
     }},
    {"SleepingBodiesLeaveTheirPairAsItWasUntilOneWakes",
     [](Scene& s) {
         GameObject* a = s.Unit("a", 0, 0);
         s.Unit("b", 1.5f, 0);
         // Keeps the pair from beginning before the bodies fall asleep; the layer is put back
         // while they sleep, and the velocity set below wakes one.
         Scene::ReachOf(a).SetLayer(kLoneLayer);
         s.Step(40); // both asleep by now
         Scene::ReachOf(a).SetLayer(kReachLayer);
         s.Step(5);
         Scene::BodyOf(a).SetVelocity({0.1f, 0, 0});
         s.Step(2);
     }},
    {"ReachGrownIntoOverlapBeginsOnce",
     [](Scene& s) {
         GameObject* a = s.Unit("a", 0, 0);
         GameObject* b = s.Unit("b", 5, 0);
         Scene::BodyOf(b).SetVelocity({0.01f, 0, 0});
         s.Step();
         // 4.5 + 1 exceeds the distance of about 5, so the pair begins; radius 5 keeps it
         // overlapping and must add no entry.
         Scene::ReachSphere(a).SetRadius(4.5f);
         s.Step(2);
         Scene::ReachSphere(a).SetRadius(5);
         s.Step(2);
         Scene::ReachOf(a).transform().SetLocalScale({0.1f, 0.1f, 0.1f});
         s.Step(2);
     }},
    {"AStillTriggerMeetsMovingBodiesOnly",
     [](Scene& s) {
         // The post has no Rigidbody. Box2D makes contacts only where a body is dynamic, so
         // putting the post right on a once a is kinematic adds no entry.
         GameObject* post = GameObject::Create("post");
         post->SetLayer(kReachLayer);
         post->transform().SetPosition(Vector3{3, 0, 0});
         auto* sphere = post->AddComponent<SphereCollider>();
         sphere->SetIsTrigger(true);
         sphere->SetGridTrigger(true);
         post->AddComponent<ContactLog>(s.log);
         GameObject* a = s.Unit("a", 0, 0);
         Scene::BodyOf(a).SetVelocity({3, 0, 0});
         s.Step(30);
         post->transform().SetPosition(Vector3{-3, 0, 0});
         s.Step(2);
         Scene::BodyOf(a).SetIsKinematic(true);
         post->transform().SetPosition(a->transform().position());
         s.Step(2);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, TriggerGridAgreesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

class TriggerGridTest : public ::testing::Test {
protected:
    Scene scene{GridTriggers::Grid};
};

TEST_F(TriggerGridTest, GridTriggersCostBox2DNothingAndAreSeenByQueries) {
    GameObject* a = scene.Unit("a", 0, 0);
    scene.Unit("b", 1.5f, 0);
    scene.Step();
    // One body for each unit, none for the reach. The body spheres are 1.5 apart with radius 0.5,
    // so a contact here could only come from the reaches.
    EXPECT_EQ(PhysicsWorld::Get().world().GetBodyCount(), 2);
    EXPECT_EQ(PhysicsWorld::Get().world().GetContactCount(), 0);
    EXPECT_EQ(PhysicsWorld::Get().grid().pairCount(), 1u);
    EXPECT_EQ(Scene::ReachSphere(a).attachedRigidbody(), &Scene::BodyOf(a));
    std::vector<std::string> near;
    // The circle spans x -1.1 to -0.7: a.reach starts at -1, a's body at -0.5 and b.reach at 0.5.
    for (const Collider* collider : Physics::OverlapCircle2D({-0.9f, 0}, 0.2f))
        near.push_back(collider->gameObject().name());
    EXPECT_THAT(near, ElementsAre("a.reach"));
    std::vector<std::string> hits;
    // The ray enters a.reach at x -1 and b.reach at 0.5, and ElementsAre wants that order; the
    // mask leaves the bodies out.
    for (const RaycastHit& hit : Physics::RaycastAll({-5, 0, -0.5f}, {1, 0, 0}, 10, LayerMask{kReachLayer}))
        hits.push_back(hit.collider->gameObject().name());
    EXPECT_THAT(hits, ElementsAre("a.reach", "b.reach"));
}

// Only a trigger goes to the grid: made solid it is an ordinary collider, which meets no grid
// trigger, and made a trigger again it starts afresh.
TEST_F(TriggerGridTest, ASolidReachIsAnOrdinaryColliderAndComesBackAfresh) {
    GameObject* a = scene.Unit("a", 0, 0);
    scene.Unit("b", 1.5f, 0);
    scene.Step();
    scene.log.clear();
    Scene::ReachSphere(a).SetIsTrigger(false);
    scene.Step(2);
    EXPECT_EQ(PhysicsWorld::Get().grid().size(), 1u);
    Scene::ReachSphere(a).SetIsTrigger(true);
    scene.Step();
    // The first bar is from the two solid steps, which log nothing. Then each side reports to the
    // reach and to its unit.
    EXPECT_THAT(scene.log, ElementsAre("|", "a.reach:Trigger:b.reach", "a:Trigger:b.reach",
                                       "b.reach:Trigger:a.reach", "b:Trigger:a.reach", "|"));
}

TEST_F(TriggerGridTest, RemovingAUnitMidDispatchSkipsItsLaterContacts) {
    GameObject* a = scene.Unit("a", 0, 0);
    GameObject* b = scene.Unit("b", 1.5f, 0);
    scene.Unit("c", -1.5f, 0);
    // Runs inside the first contact of a.reach, so the entries still due for that pair, a's own
    // and both of b's, must not follow; b and c are 3 apart and never meet.
    Scene::ReachOf(a).GetComponent<ContactLog>()->onContact = [&](Collider&) { Object::DestroyImmediate(b); };
    scene.Step();
    EXPECT_THAT(scene.log,
                ElementsAre("a.reach:Trigger:b.reach", "a.reach:Trigger:c.reach", "a:Trigger:c.reach",
                            "c.reach:Trigger:a.reach", "c:Trigger:a.reach", "|"));
    EXPECT_EQ(PhysicsWorld::Get().grid().size(), 2u);
}
} // namespace
