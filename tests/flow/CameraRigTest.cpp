/*
 * Checks how the size of the player's crowd sets the camera's field of view, position and tilt,
 * and how the camera moves between those poses. The zoom is set at once or animated during a
 * match, while the rig above the camera follows a target on its own, so poses are compared in the
 * rig's local space. The expected numbers come from one straight line between a view of 35 at no
 * crowd and 80 at 1 500. The last test runs an orbiting camera in a bare engine, apart from the
 * match scene.
 */
#include <gtest/gtest.h>

#include "game/content/Tuning.h"
#include "game/flow/CameraMovement.h"
#include "game/flow/CameraZoom.h"
#include "game/scene/MatchWiring.h"
#include "game/spawn/SpawnManager.h"
#include "tests/flow/MatchScene.h"

namespace {
// The camera under its rig, zoomed along a straight dezoom curve: 0 at no crowd, 1 at 1 500.
class CameraZoomTest : public MatchScene {
protected:
    static Camera& Cam() { return *Camera::main(); }
    static float Fov() { return Cam().fieldOfView; }
    // The straight line itself, 35 + 45 * 750 / 1500 = 57.5 for instance. It has no cap, so it
    // holds for crowds up to 1 500.
    static float FovFor(int crowd) { return 35 + 45 * static_cast<float>(crowd) / 1500; }
    // The rig is the camera's parent, so the camera must already be attached to it when this is
    // called.
    static FollowTarget& Rig() {
        return *Cam().transform().parent()->gameObject().GetComponent<FollowTarget>();
    }

    // Compares within small tolerances, since the poses come out of float interpolation. The
    // position and rotation are local, which keeps the rig's own movement out of the check.
    static void ExpectPose(float fov, const Vector3& position, const Quaternion& rotation) {
        EXPECT_NEAR(Fov(), fov, 1e-3f);
        EXPECT_LT(Vector3::Distance(Cam().transform().localPosition(), position), 1e-3f);
        EXPECT_LT(Quaternion::Angle(Cam().transform().localRotation(), rotation), 0.05f);
    }
};

struct ZoomCase {
    int crowd;
    float fov;
    Vector3 position;
    float tilt; // degrees about x
};

// The scene's camera starts at the rig's origin, unrotated.
const ZoomCase kZooms[] = {
    {0, 35, {0, 0, 0}, 0},
    {750, 57.5f, {0, -15, -18}, -20},
    {1500, 80, {0, -30, -36}, -40},
    {3000, 80, {0, -30, -36}, -40}, // full zoom at 1 500 followers
};

TEST_F(CameraZoomTest, TheInitialZoomIsSetAtOnceAndCappedAtFullCrowd) {
    for (const ZoomCase& c : kZooms) {
        SCOPED_TRACE(c.crowd);
        // No frame is stepped before the check: the pose has to be right when the call returns.
        CameraZoom::Get().SetCameraZoomInit(c.crowd);
        ExpectPose(c.fov, c.position, Quaternion::Euler(c.tilt, 0, 0));
    }
}

// On a map holding 6 000 units, a crowd past 1 500 moves the camera back along the same line:
// twice as far at 6 000 (twice as wide a crowd), no further beyond the map's count.
TEST_F(CameraZoomTest, OnAMapOfMoreUnitsTheCameraGoesOnBackUpToTheMapsCount) {
    auto* spawner = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
    MatchWiring::ConnectSpawner(*spawner);
    spawner->population.nbMinionMax = 6000;
    const Quaternion tilt = Quaternion::Euler(-40, 0, 0);
    // The distance grows with the square root of the crowd over 1 500: 3 375 is 2.25 times as
    // many, so 1.5 times as far, and 6 000 gives 2. At 9 000 the map's count of 6 000 caps it. The
    // view and the tilt stay at their full-zoom values throughout.
    for (const auto& [crowd, back] : {std::pair{1500, 1.0f}, {3375, 1.5f}, {6000, 2.0f}, {9000, 2.0f}}) {
        SCOPED_TRACE(crowd);
        CameraZoom::Get().SetCameraZoomInit(crowd);
        ExpectPose(80, Vector3{0, -30, -36} * back, tilt);
    }
}

TEST_F(CameraZoomTest, AnimatesOverAQuarterSecondOnlyDuringTheMatch) {
    // Asked for before the match starts, so it is dropped and not kept for later: the test has to
    // ask again after GameStart.
    CameraZoom::Get().SetCameraZoom(1500);
    Frames(15);
    EXPECT_EQ(Fov(), 35) << "no zoom on the home screen";

    Game().GameStart();
    CameraZoom::Get().SetCameraZoom(1500);
    // Three frames land inside the animation, and the six after them carry it past its end.
    Frames(3);
    EXPECT_GT(Fov(), 35);
    EXPECT_LT(Fov(), 80);
    EXPECT_NEAR(CameraZoom::Get().GetZoomRatio(), (Fov() - 35) / 45, 1e-5f)
        << "the ratio follows the animated view";
    Frames(6);
    ExpectPose(80, {0, -30, -36}, Quaternion::Euler(-40, 0, 0));

    Game().GameOver(false);
    CameraZoom::Get().SetCameraZoom(0);
    Frames(15);
    EXPECT_EQ(Fov(), 80) << "the camera keeps its last pose after the match";
}

TEST_F(CameraZoomTest, SeveralChangesInOneFrameLeaveOneAnimationTowardTheLast) {
    Game().GameStart();
    CameraZoom::Get().SetCameraZoom(1500);
    Frames(2);
    // Stops the first animation midway, so that replacing it can be told from both its start and
    // its end.
    const float partWay = Fov();
    ASSERT_GT(partWay, 35);
    ASSERT_LT(partWay, 80);

    CameraZoom::Get().SetCameraZoom(300);
    CameraZoom::Get().SetCameraZoom(1500);
    // The last of the three requests wins: 150 is a tenth of the full crowd, so the view heads for
    // 35 + 4.5 = 39.5.
    CameraZoom::Get().SetCameraZoom(150);
    EXPECT_EQ(Fov(), partWay) << "the replaced animation stops where it is, not at its end";
    float last = Fov();
    for (int frame = 0; frame < 9; ++frame) {
        // The view may only narrow from here. An animation toward 1 500 that was still running
        // would widen it in some frame.
        Frames(1);
        EXPECT_LE(Fov(), last + 1e-4f) << "heading for the last size only, frame " << frame;
        last = Fov();
    }
    ExpectPose(FovFor(150), Vector3{0, -30, -36} * 0.1f,
               Quaternion::Lerp({}, Quaternion::Euler(-40, 0, 0), 0.1f));
    // Runs on well past the end, so a leftover animation would have time to move the view off its
    // value.
    Frames(15);
    EXPECT_NEAR(Fov(), FovFor(150), 1e-3f) << "nothing else is still animating";
}

TEST_F(CameraZoomTest, TheCrowdOfThePlayerDrivesTheZoom) {
    MinionLeader& player = Leader(0, 0);
    Game().GameStart();
    // No zoom is asked for here: the growth of the player's crowd has to do it. Thirty followers
    // give 35 + 0.9 = 35.9.
    Crowd(player, 30);
    Seconds(0.5f);
    EXPECT_NEAR(Fov(), FovFor(30), 1e-3f);
}

struct RatioCase {
    float fovMin;
    float fovMax;
    float fov;
    float ratio;
};

// The ratio is (view - min) / (max - min): 57.5 gives 22.5 / 45 = 0.5, 95 is capped at 1, and 26
// gives -9 / 45 = -0.2. With equal limits that division has no value, and 1 is expected. The
// coefficient is the view over the minimum, without a cap.
TEST_F(CameraZoomTest, ZoomRatioAndCoefficientReadTheCurrentView) {
    const RatioCase cases[] = {
        {35, 80, 35, 0},     {35, 80, 57.5f, 0.5f}, {35, 80, 95, 1}, // capped at 1
        {35, 80, 26, -0.2f},                                         // no lower bound
        {50, 50, 50, 1},                                             // a fixed view is full zoom
    };
    for (const RatioCase& c : cases) {
        Tuning::Get().FOVMin = c.fovMin;
        Tuning::Get().FOVMax = c.fovMax;
        Cam().fieldOfView = c.fov;
        EXPECT_NEAR(CameraZoom::Get().GetZoomRatio(), c.ratio, 1e-5f) << c.fov;
        EXPECT_NEAR(CameraZoom::Get().GetZoomCoef(), c.fov / c.fovMin, 1e-5f) << c.fov;
    }
}

TEST_F(CameraZoomTest, TheResetPutsTheViewBackToItsNarrowest) {
    Game().GameStart();
    CameraZoom::Get().SetCameraZoom(1500);
    Frames(10);
    Game().GameOver(false);
    // The end of the match leaves the camera where it is, so it is the reset that brings the view
    // back to 35.
    Game().Reset();
    EXPECT_EQ(Fov(), 35);
}

TEST_F(CameraZoomTest, AFollowTargetWhileLerpingRestartsTheRigsEasing) {
    MinionLeader& player = Leader(40, 0);
    // Set before the target changes, because the easing is restarted for a rig that is already
    // lerping.
    Rig().lerping = true;
    CameraZoom::Get().SetFollowCamTarget(player.gameObject());
    EXPECT_EQ(Rig().Target(), &player.gameObject());
    EXPECT_EQ(Rig().lerpTime, 0);
    Frames(10);
    EXPECT_GT(Rig().transform().position().x, 0);
    // The target stands at x = 40, so a rig that had jumped to it would be past 39 by now.
    EXPECT_LT(Rig().transform().position().x, 39) << "eased, not snapped";
}

TEST(CameraMovement, CirclesTheOriginAboutTheWorldUpAxis) {
    Engine engine;
    GameObject* object = GameObject::Create("Orbit");
    object->transform().SetPosition({10, 0, 0});
    object->AddComponent<CameraMovement>();
    for (int frame = 0; frame < 36; ++frame) // 1.2 s at 75 degrees a second: a quarter turn
        engine.Frame(1.0f / 30.0f);
    const Vector3 position = object->transform().position();
    EXPECT_NEAR(position.x, 0, 1e-3f);
    EXPECT_NEAR(position.y, 0, 1e-3f);
    // A quarter turn about the up axis takes (10, 0, 0) to (0, 0, -10), which also fixes the
    // direction of the swing. The tolerance leaves room for the rounding of 36 small turns.
    EXPECT_NEAR(position.z, -10, 1e-3f);
    EXPECT_LT(Quaternion::Angle(object->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0.01f)
        << "turning with the swing";
}
} // namespace
