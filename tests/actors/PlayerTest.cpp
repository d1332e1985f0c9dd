#include <gtest/gtest.h>

#include "game/actors/Player.h"
#include "game/content/Tuning.h"
#include "game/flow/CameraZoom.h"
#include "platform/anim/MeshAnimator.h"
#include "platform/input/Input.h"
#include "tests/crowd/CrowdScene.h"

namespace {
// The player's leader at the origin heading up, with a crowd that the start-up routine has
// held still for the home screen. There is no spawner, so the camera rig is not turned.
class PlayerTest : public CrowdScene {
protected:
    MinionLeader* leader = nullptr;
    std::vector<MinionBase*> crowd;

    void SetUp() override {
        CrowdScene::SetUp();
        leader = &Leader(0, 0);
        leader->GetComponent<Player>()->SetEnabled(true);
        crowd = Crowd(*leader, 4);
        Game().StartRoutine(Game().MapLoadedCallback());
        Seconds(1);
    }

    static void Stick(float h, float v) {
        Input::SetVirtualAxis("Horizontal", h);
        Input::SetVirtualAxis("Vertical", v);
    }

    MinionBase& Owner() const { return *leader->Owner(); }
    Vector3 Velocity() const { return Owner().GetRigidbody()->velocity(); }
    Vector3 Up() const { return leader->transform().up(); }
    static int Animation(const MinionBase& unit) {
        return unit.references.AnimationPlayer->currentAnimation();
    }

    void ExpectCrowdHeld(bool held) const {
        for (const MinionBase* member : crowd)
            EXPECT_EQ(member->GetRigidbody()->isKinematic(), held);
    }
};

TEST_F(PlayerTest, OnTheHomeScreenTheStickDoesNothing) {
    ExpectCrowdHeld(true);
    Stick(1, 0);
    Frames(10);
    EXPECT_EQ(Velocity(), Vector3::zero());
    EXPECT_NEAR(Up().y, 1, 1e-5f) << "the heading has not changed";
    EXPECT_EQ(Animation(Owner()), MeshAnimator::kIdle);
    ExpectCrowdHeld(true);
}

TEST_F(PlayerTest, TheFirstPushOfTheMatchReleasesTheCrowdOnce) {
    Game().GameStart();
    Frames(5);
    EXPECT_EQ(Velocity(), Vector3::zero()) << "no input yet: nothing moves the leader";
    ExpectCrowdHeld(true);

    for (MinionBase* member : crowd)
        member->GetRigidbody()->SetDrag(14);
    Stick(0, 1);
    Frames(1);
    ExpectCrowdHeld(false);
    for (MinionBase* member : crowd) {
        EXPECT_EQ(member->GetRigidbody()->drag(), 0);
        EXPECT_EQ(Animation(*member), MeshAnimator::kRun);
    }
    EXPECT_EQ(Animation(Owner()), MeshAnimator::kRun);
    EXPECT_NEAR(Velocity().y, CameraZoom::Get().GetPlayerCheatSpeed(), 1e-4f);

    // Held again by something else: later pushes do not release it a second time.
    Rigidbody& held = *crowd.front()->GetRigidbody();
    held.SetIsKinematic(true);
    Stick(0, 0);
    Frames(2);
    Stick(1, 0);
    Frames(2);
    EXPECT_TRUE(held.isKinematic());
}

TEST_F(PlayerTest, ATinyDeflectionIsAFullSpeedCommand) {
    Game().GameStart();
    Stick(0.02f, 0);
    Frames(60);
    EXPECT_NEAR(Up().x, 1, 1e-3f) << "turned right";
    EXPECT_NEAR(Velocity().magnitude(), CameraZoom::Get().GetPlayerCheatSpeed(), 1e-3f);
}

TEST_F(PlayerTest, TurnsTowardTheStickAtTheBaseRotationSpeed) {
    Game().GameStart();
    Stick(-1, 0);
    Frames(2); // the body takes each new heading at the next physics step
    // One frame of interpolation toward a quarter turn: dt x 10 of the way.
    const float expected = Quaternion::Angle(
        Quaternion::identity(), Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90),
                                                 kFrame * Tuning::Get().BaseRotationSpeed));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), leader->transform().rotation()), expected, 0.05f);
    Frames(60);
    EXPECT_NEAR(Up().x, -1, 1e-3f);
}

// Released mid-turn, the leader finishes turning toward the last push unless smooth
// rotation is on, which keeps the heading it had.
class PlayerReleaseTest : public PlayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayerReleaseTest, ReleasingTheStickMidTurn) {
    const bool smooth = GetParam();
    Tuning::Get().Set("SmoothRotation", smooth);
    Game().GameStart();
    Stick(1, 0);
    Frames(2);
    Stick(0, 0);
    Frames(2);
    const Vector3 midTurn = Up();
    ASSERT_GT(midTurn.x, 0.1f);
    ASSERT_GT(midTurn.y, 0.1f);
    Frames(60);
    if (smooth) {
        EXPECT_NEAR(Up().x, midTurn.x, 1e-4f);
        EXPECT_NEAR(Up().y, midTurn.y, 1e-4f);
    } else {
        EXPECT_NEAR(Up().x, 1, 1e-3f);
    }
    EXPECT_NEAR(Vector3::Dot(Velocity(), Up()), CameraZoom::Get().GetPlayerCheatSpeed(), 1e-3f)
        << "still running";
}

INSTANTIATE_TEST_SUITE_P(SmoothRotation, PlayerReleaseTest, ::testing::Bool());

TEST_F(PlayerTest, AfterTheMatchItKeepsRunningTheLastWay) {
    Game().GameStart();
    Stick(-1, 0);
    Frames(60);
    Game().GameOver(false);
    Stick(0, -1);
    Frames(30);
    EXPECT_NEAR(Up().x, -1, 1e-3f) << "the stick no longer steers";
    EXPECT_NEAR(Velocity().x, -CameraZoom::Get().GetPlayerCheatSpeed(), 1e-3f);
    EXPECT_EQ(Animation(Owner()), MeshAnimator::kRun);
}
} // namespace
