/*
 * Checks how a follower moves and turns toward its target, frame by frame on a bare engine. The
 * position has three modes: locked on the target with an offset, eased over one second after a new
 * target, or blended at a constant rate; axis locks and a range are then applied to the result.
 * Rotation is a separate option, at once or smoothed, and works only in the locked mode. The start
 * positions leave a gap of 45 in x and 15 in y, from which the expected numbers follow.
 */
#include <gtest/gtest.h>

#include "game/flow/FollowTarget.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

// A follower at (5, 5, 0) and its target at (50, 20, 0).
class FollowTargetTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the engine has to come before the
    // objects, and the follower before the component added to it.
    Engine engine;
    GameObject* target = GameObject::Create("Leader");
    GameObject* follower = GameObject::Create("Rig");
    FollowTarget& follow = *follower->AddComponent<FollowTarget>();
    int moves = 0;

    void SetUp() override {
        target->transform().SetPosition({50, 20, 0});
        follower->transform().SetPosition({5, 5, 0});
        follow.CameraMovedCallback = [this] { ++moves; };
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    Vector3 Where() const { return follower->transform().position(); }
    float Heading() const { return follower->transform().eulerAngles().z; }
    void TargetHeading(float degrees) const { target->transform().SetEulerAngles({0, 0, degrees}); }
};

TEST_F(FollowTargetTest, WithoutATargetNothingHappens) {
    Frames(3);
    EXPECT_EQ(Where(), (Vector3{5, 5, 0}));
    EXPECT_EQ(moves, 0);

    follow.SetTarget(target);
    Frames(1);
    EXPECT_EQ(moves, 1);
    Object::Destroy(target);
    Frames(1); // destroyed at the end of this frame
    // Read after the frame that destroys the target, because the follower still moves once during
    // that frame.
    const Vector3 last = Where();
    Frames(3);
    EXPECT_EQ(Where(), last);
    EXPECT_EQ(moves, 2) << "no callback once the target is gone";
}

TEST_F(FollowTargetTest, LockedOnItRidesOnTheTargetWithTheOffset) {
    // Added to the target's position on each axis: 20 - 2 gives 18 in y, and 0 - 1 gives -1 in z.
    follow.references.offset = {0, -2, -1};
    follow.SetTarget(target);
    Frames(1);
    EXPECT_EQ(Where(), (Vector3{50, 18, -1}));
    target->transform().SetPosition({-7, 3, 0});
    Frames(1);
    EXPECT_EQ(Where(), (Vector3{-7, 1, -1}));
    EXPECT_EQ(moves, 2);
}

TEST_F(FollowTargetTest, ANewTargetWhileLerpingEasesOverOneSecondThenSnaps) {
    // Has to be set before the target, since SetTarget looks at it to start the easing clock at 0.
    follow.lerping = true;
    follow.SetTarget(target);
    EXPECT_EQ(follow.lerpTime, 0);
    Frames(1);
    // A thirtieth of the 45 in x is 1.5, which takes 5 to 6.5.
    EXPECT_NEAR(Where().x, 6.5f, 1e-4f) << "a thirtieth of the way in the first frame";
    Frames(2);
    EXPECT_LT(Where().x, 20) << "each frame closes a growing share of the gap";
    Frames(26);
    EXPECT_GT(follow.lerpTime, 0.9f) << "still easing at 29 frames";
    Frames(2);
    EXPECT_EQ(Where(), (Vector3{50, 20, 0}));
    // The value -1 means that no easing is under way, while 0 means one has just begun.
    EXPECT_EQ(follow.lerpTime, -1) << "the easing is over";
    target->transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(Where(), (Vector3{0, 0, 0})) << "locked on from then on";
}

TEST_F(FollowTargetTest, TheConstantRateBlendClosesAFractionOfTheGapEachFrame) {
    // The share is taken from what is left: 45 closes by 4.5 to reach 9.5, then 40.5 closes by
    // 4.05 to reach 13.55. The steps shrink, so the follower nears the target without snapping to
    // it.
    follow.moveSpeed = 3; // a tenth of the way per frame at 30 frames per second
    follow.SetTarget(target);
    Frames(1);
    EXPECT_NEAR(Where().x, 9.5f, 1e-4f);
    EXPECT_NEAR(Where().y, 6.5f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(Where().x, 13.55f, 1e-4f);
}

// A locked axis keeps the follower's own 5 and a free one takes the target's 50 or 20. The range
// comes after the lock and so can still move a locked axis: 5 with a range of 10 to 20 ends at 10.
// The reversed range 30 to 10 cuts 50 to 10, then lifts it to 30.
struct AxisCase {
    const char* name;
    bool lockX;
    bool lockY;
    bool useRangeX;
    Vector2 rangeX;
    Vector3 expected;
};

class FollowTargetAxesTest : public FollowTargetTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(FollowTargetAxesTest, LocksThenClamps) {
    const AxisCase& c = GetParam();
    follow.lockX = c.lockX;
    follow.lockY = c.lockY;
    follow.useRangeX = c.useRangeX;
    follow.rangeX = c.rangeX;
    follow.SetTarget(target);
    Frames(1);
    EXPECT_EQ(Where(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, FollowTargetAxesTest,
    ::testing::Values(AxisCase{"LockX", true, false, false, {}, {5, 20, 0}},
                      AxisCase{"LockY", false, true, false, {}, {50, 5, 0}},
                      AxisCase{"BothLocked", true, true, false, {}, {5, 5, 0}},
                      AxisCase{"AboveTheRange", false, false, true, {0, 10}, {10, 20, 0}},
                      AxisCase{"BelowTheRange", false, false, true, {60, 70}, {60, 20, 0}},
                      AxisCase{"RangeAfterTheLock", true, false, true, {10, 20}, {10, 20, 0}},
                      // The maximum is applied first, so a reversed range ends on its minimum.
                      AxisCase{"ReversedRange", false, false, true, {30, 10}, {30, 20, 0}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST_F(FollowTargetTest, FollowRotationTurnsWithTheTargetAtOnce) {
    follow.followRotation = true;
    follow.references.offsetRotation = {0, 0, 15};
    follow.SetTarget(target);
    TargetHeading(100);
    Frames(1);
    // The offset is added to the target's heading: 100 + 15 is 115, and below 350 + 15 is 365,
    // which reads as 5.
    EXPECT_NEAR(Heading(), 115, 1e-3f);
    TargetHeading(350);
    Frames(1);
    EXPECT_NEAR(Heading(), 5, 1e-3f) << "wraps past a full turn";
}

TEST_F(FollowTargetTest, SmoothTurnsIgnoreHeadingChangesBelowTheThreshold) {
    follow.followRotation = true;
    follow.smoothRotation = true;
    follow.SetTarget(target);
    TargetHeading(100);
    Frames(5);
    EXPECT_GT(Heading(), 1);
    EXPECT_LT(Heading(), 99) << "turning over half a second";
    Frames(30);
    EXPECT_NEAR(Heading(), 100, 1e-2f);

    TargetHeading(108); // 8 degrees: below minSmoothAngle, the turn is not restarted
    Frames(30);
    EXPECT_NEAR(Heading(), 100, 1e-2f);
    // currentAngle keeps the heading last aimed at, not the one the target has now. Small changes
    // therefore add up: the 112 below is only 4 degrees from 108 but 12 from this 100, and that
    // starts a turn.
    EXPECT_NEAR(follow.currentAngle, 100, 1e-3f);

    TargetHeading(112); // 12 degrees from the last aim: a new turn
    Frames(30);
    EXPECT_NEAR(Heading(), 112, 1e-2f);
    EXPECT_NEAR(follow.currentAngle, 112, 1e-3f);
}

TEST_F(FollowTargetTest, RotationOnlyFollowsWhenLockedOn) {
    follow.followRotation = true;
    // A move speed puts the follower in the blended mode, where followRotation has no effect and
    // the heading stays at 0.
    follow.moveSpeed = 3;
    follow.SetTarget(target);
    TargetHeading(90);
    Frames(3);
    EXPECT_NEAR(Heading(), 0, 1e-3f);
}
} // namespace
