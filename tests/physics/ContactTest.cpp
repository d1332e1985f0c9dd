/*
 * Checks which contact messages a physics step sends, to whom, in what order and how often. Units
 * carry a ContactLog that writes into the fixture's shared log, so after Step the log holds the
 * enter messages of both sides of a pair. A contact is reported when it begins: resizing, freezing
 * or further steps while touching add no entry, but switching between solid and trigger begins a
 * contact of the other kind. Messages go out during the step, so a handler can change or remove
 * colliders while others are still waiting to be told.
 */
#include <gmock/gmock.h>

#include "platform/physics/CircleCollider2D.h"
#include "tests/physics/PhysicsScene.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {
class PhysicsContactTest : public PhysicsScene {};

TEST_F(PhysicsContactTest, TwoSolidUnitsBumpAndBothGetOneCollisionEnter) {
    GameObject* a = Unit("a", -2, 0);
    GameObject* b = Unit("b", 2, 0);
    BodyOf(a).SetVelocity(Vector3{5, 0, 0});
    BodyOf(b).SetVelocity(Vector3{-5, 0, 0});
    // The surfaces start 3 apart and close at 10 units/s, so they meet after about 0.3 s, or 9 of
    // the 30 steps.
    Step(30);
    EXPECT_THAT(log, ElementsAre("a:Collision:b", "b:Collision:a"));
    // Each side's normal points from the other unit toward itself; the point lies between them.
    const ContactLog& logA = *a->GetComponent<ContactLog>();
    const ContactLog& logB = *b->GetComponent<ContactLog>();
    EXPECT_NEAR(logA.lastNormal.x, -1, 1e-4f);
    EXPECT_NEAR(logB.lastNormal.x, 1, 1e-4f);
    EXPECT_NEAR(logA.lastPoint.x, 0, 0.2f);
    EXPECT_NEAR(logA.lastPoint.z, -0.5f, 1e-4f);
    EXPECT_EQ(logA.lastPoint, logB.lastPoint);
}

TEST_F(PhysicsContactTest, SolidUnitEnteringNeutralTriggerGivesTriggerEnterOnBoth) {
    GameObject* member = Unit("member", -3, 0);
    Unit("neutral", 0, 0, 0.5f, true);
    BodyOf(member).SetVelocity(Vector3{6, 0, 0});
    Step(30);
    EXPECT_THAT(log, ElementsAre("member:Trigger:neutral", "neutral:Trigger:member"));
    // A trigger does not stop the unit.
    EXPECT_GT(member->transform().position().x, 2);
}

// A neutral that joins a crowd while a larger crowd already touches it must be catchable.
struct SwitchCase {
    // The state b starts in. The test flips it, so expectedKind names the kind that belongs to the
    // opposite state.
    bool fromTrigger;
    const char* expectedKind;
};

class PhysicsTriggerSwitchTest : public PhysicsScene, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(PhysicsTriggerSwitchTest, SwitchWhileOverlappingStartsContactsOfTheNewKind) {
    const SwitchCase& c = GetParam();
    Unit("a", 0, 0, 0.5f);
    GameObject* b = Unit("b", 0.2f, 0, 0.5f, c.fromTrigger);
    // Being kinematic, b is not pushed when the overlap is solved; only a can give way.
    BodyOf(b).SetIsKinematic(true);
    Step();
    // Drops what the first overlap logged, so that only entries caused by the switch are compared.
    log.clear();
    SphereOf(b).SetIsTrigger(!c.fromTrigger);
    Step();
    const std::string kind = c.expectedKind;
    EXPECT_THAT(log, ElementsAre("a:" + kind + ":b", "b:" + kind + ":a"));
    Step(3);
    EXPECT_EQ(log.size(), 2u); // once, not at every step
}

INSTANTIATE_TEST_SUITE_P(BothWays, PhysicsTriggerSwitchTest,
                         ::testing::Values(SwitchCase{true, "Collision"}, SwitchCase{false, "Trigger"}));

TEST_F(PhysicsContactTest, ChildTriggerBelongsToTheParentBodyAndTellsBothObjects) {
    GameObject* unit = Unit("unit", 0, 0);
    GameObject* reach = GameObject::Create("reach", &unit->transform());
    reach->AddComponent<ContactLog>(log);
    auto* trigger = reach->AddComponent<SphereCollider>();
    trigger->SetRadius(2);
    trigger->SetIsTrigger(true);
    Unit("neutral", 8, 0, 0.5f, true);
    BodyOf(unit).SetVelocity(Vector3{6, 0, 0});
    // 45 steps carry the unit by 9. The reach touches the neutral when the unit is at x = 8 - 2 -
    // 0.5 = 5.5, the unit's own sphere at x = 7. The child's contact is told to the child and also
    // to the object with the body, which is why "unit:Trigger:neutral" is expected twice.
    Step(45);
    EXPECT_EQ(trigger->attachedRigidbody(), &BodyOf(unit));
    // The reach meets the neutral first; the unit's own sphere later, as a second pair.
    EXPECT_THAT(log, ElementsAre("reach:Trigger:neutral", "unit:Trigger:neutral", "neutral:Trigger:reach",
                                 "unit:Trigger:neutral", "neutral:Trigger:unit"));
}

TEST_F(PhysicsContactTest, ContactsBeginningInOneStepGoOutInRegistrationOrder) {
    Unit("p", 20, 0);
    GameObject* q = Unit("q", 30, 0);
    Step();
    Unit("t", 0, 0);
    Unit("u", 0.8f, 0);
    // Puts q 0.8 from p, so this pair and the pair t and u begin in the same step. Although t and
    // u were placed in touch first, p and q are reported first because they were registered
    // earlier.
    q->transform().SetPosition(Vector3{20.8f, 0, -0.5f});
    Step();
    EXPECT_THAT(log, ElementsAre("p:Collision:q", "q:Collision:p", "t:Collision:u", "u:Collision:t"));
}

// The two ways c leaves while messages are still going out: its collider switched off, or the
// whole object destroyed at once.
enum class Removal { Disable, DestroyImmediate };

class PhysicsDispatchRemovalTest : public PhysicsScene, public ::testing::WithParamInterface<Removal> {};

TEST_P(PhysicsDispatchRemovalTest, ContactOfAColliderRemovedEarlierInTheDispatchIsSkipped) {
    // With radius 1, a touches both b and c at a distance of 1.5, while b and c are 3 apart and do
    // not touch. Both of a's contacts begin in one step, and b is registered before c, so a hears
    // of b first.
    GameObject* a = Unit("a", 0, 0, 1);
    Unit("b", 1.5f, 0, 1);
    GameObject* c = Unit("c", -1.5f, 0, 1);
    a->GetComponent<ContactLog>()->onContact = [&](Collider& other) {
        // The handler runs for every contact a logs, so it must act on b alone. Removing c then
        // has to cancel the waiting pair of a and c, yet b must still get its half of the current
        // pair.
        if (other.gameObject().name() != "b")
            return;
        if (GetParam() == Removal::Disable)
            SphereOf(c).SetEnabled(false);
        else
            Object::DestroyImmediate(c);
    };
    Step();
    EXPECT_THAT(log, ElementsAre("a:Collision:b", "b:Collision:a"));
}

INSTANTIATE_TEST_SUITE_P(Both, PhysicsDispatchRemovalTest,
                         ::testing::Values(Removal::Disable, Removal::DestroyImmediate));

TEST_F(PhysicsContactTest, HandlersMayChangeBodiesFreely) {
    GameObject* a = Unit("a", 0, 0);
    GameObject* b = Unit("b", 0.8f, 0);
    a->GetComponent<ContactLog>()->onContact = [&](Collider&) {
        // This runs after a's entry and before b's. The message to b must still say Collision, as
        // the contact began; the new trigger state shows only in the next step.
        SphereOf(b).SetIsTrigger(true);
        SphereOf(b).SetRadius(1);
        BodyOf(b).SetIsKinematic(true);
        b->transform().SetPosition(Vector3{0.5f, 0, -0.5f});
    };
    Step();
    EXPECT_THAT(log, ElementsAre("a:Collision:b", "b:Collision:a"));
    log.clear();
    Step();
    EXPECT_THAT(log, ElementsAre("a:Trigger:b", "b:Trigger:a"));
}

TEST_F(PhysicsContactTest, RadiusGrownIntoContactBeginsOneAndResizingWhileTouchingRepeatsNothing) {
    Unit("a", 0, 0, 0.5f);
    GameObject* b = Unit("b", 3, 0, 0.5f);
    BodyOf(b).SetIsKinematic(true);
    Step();
    EXPECT_THAT(log, IsEmpty());
    // 0.5 + 2.7 = 3.2 now exceeds the distance of 3, where the first radii gave only 1.
    SphereOf(b).SetRadius(2.7f);
    Step();
    EXPECT_THAT(log, ElementsAre("a:Collision:b", "b:Collision:a"));
    SphereOf(b).SetRadius(2.9f);
    Step(2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsContactTest, FreezingAndReleasingABodyRepeatsNoEnter) {
    Unit("member", 0, 0);
    GameObject* other = Unit("other", 0.9f, 0);
    Unit("neutral", -0.9f, 0, 0.5f, true);
    Step();
    // Two pairs, each told to both sides: member with other, and member with neutral. other and
    // neutral are 1.8 apart and need 1.0 to touch.
    EXPECT_EQ(log.size(), 4u);
    log.clear();
    // 0.9 from other but 1.8 from member, so the newcomer can add one pair only.
    Unit("late", 1.8f, 0);
    BodyOf(other).SetIsKinematic(true);
    Step();
    BodyOf(other).SetIsKinematic(false);
    Step(2);
    // Only the newcomer's contact is news.
    EXPECT_THAT(log, ElementsAre("other:Collision:late", "late:Collision:other"));
}

TEST_F(PhysicsContactTest, DisabledColliderTouchesNothingAndRejoinsWhenEnabled) {
    GameObject* a = Unit("a", 0, 0);
    Unit("b", 0.8f, 0);
    SphereOf(a).SetEnabled(false);
    Step(2);
    EXPECT_THAT(log, IsEmpty());
    SphereOf(a).SetEnabled(true);
    Step();
    EXPECT_THAT(log, UnorderedElementsAre("a:Collision:b", "b:Collision:a"));
}

TEST_F(PhysicsContactTest, DeactivatedUnitLeavesAndComesBackWhereItIsPlaced) {
    GameObject* pooled = Unit("pooled", 0, 0);
    pooled->SetActive(false);
    Unit("b", 10, 0);
    Step();
    pooled->transform().SetPosition(Vector3{10.8f, 0, -0.5f});
    pooled->SetActive(true);
    Step();
    // pooled is named first although it came back after b was made.
    EXPECT_THAT(log, ElementsAre("pooled:Collision:b", "b:Collision:pooled"));
}

TEST_F(PhysicsContactTest, IgnoredLayerPairsNeverTouch) {
    const Layer team = kTeamLayer;
    Physics::IgnoreLayerCollision(team, team);
    GameObject* a = Unit("a", 0, 0);
    GameObject* b = Unit("b", 0.8f, 0);
    a->SetLayer(team);
    b->SetLayer(team);
    Step(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(team, team));
    // The units still overlap, so leaving the ignored pair of layers is enough to begin the
    // contact.
    b->SetLayer(kUnitLayer);
    Step();
    EXPECT_THAT(log, ElementsAre("a:Collision:b", "b:Collision:a"));
}

TEST_F(PhysicsContactTest, RepulseCircleGrowsAndPushesUnitsAway) {
    GameObject* unit = Unit("unit", 1, 0);
    GameObject* repulse = GameObject::Create("repulse");
    repulse->SetTag(kRepulseTag);
    auto* circle = repulse->AddComponent<CircleCollider2D>();
    circle->SetRadius(0);
    repulse->AddComponent<ContactLog>(log);
    for (int frame = 1; frame <= 8; ++frame) {
        // The radius grows by 16 / 30, about 0.53, each frame and ends near 4.27. The first value
        // already reaches the unit, whose near edge is at x = 0.5, so the later frames resize a
        // circle that is in touch.
        circle->SetRadius(frame * kFrame * 16);
        Step();
    }
    // One pair for eight resizes, and repulse gets its message although it has no Rigidbody.
    EXPECT_THAT(log, ElementsAre("unit:Collision:repulse", "repulse:Collision:unit"));
    EXPECT_GT(unit->transform().position().x, 3);
}
} // namespace
