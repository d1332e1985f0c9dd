/*
 * Checks how the camera maps between world and screen: which camera counts as the main one, where
 * world points land in the viewport, and rays sent back out through screen points. Viewport x and
 * y run from 0 to 1 with y upward, and z carries the depth in front of the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"

namespace {
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(540, 960); }
    // The resolution is set through static calls and outlasts the fixture, so it is put back for
    // the tests that run next.
    void TearDown() override { Screen::SetResolution(1242, 2208); }

    Camera* Make(const char* name, Tag tag = Tag::Untagged) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>();
    }

    Engine engine;
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("first");
    Camera* tagged = Make("tagged", Tag::MainCamera);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // An inactive object counts like a disabled camera; with the tagged one still off, none is
    // left.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::main(), tagged);
}

// Looking along +z with +y up, x to the right: the map as seen from above.
TEST_F(CameraTest, ProjectsPointsOfTheViewOntoTheScreen) {
    Camera* camera = Make("camera");
    camera->fieldOfView = 90;
    camera->transform().SetPosition({0, 0, -10});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // At depth 10 a 90 degree view spans 20 units high and 20 * 540 / 960 wide.
    ExpectNear(camera->WorldToViewportPoint({0, 10, 0}), {0.5f, 1, 10});
    ExpectNear(camera->WorldToViewportPoint({-10 * 540.0f / 960, -10, 0}), {0, 0, 10});
    // Height 5 is half of the 10 above the centre: viewport y is 0.75, and 0.75 * 960 = 720 pixels
    // from the bottom.
    ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {270, 720, 10});
}

TEST_F(CameraTest, PointsBehindTheCameraHaveNegativeDepth) {
    Camera* camera = Make("camera");
    camera->transform().SetPosition({0, 0, -10});
    EXPECT_LT(camera->WorldToViewportPoint({1, 2, -20}).z, 0);
}

// The zoomed-out pose of the rig: the rig's origin, where the leader is, sits in the
// middle of the screen.
TEST_F(CameraTest, RigPoseLooksAtTheRigOrigin) {
    GameObject* rig = GameObject::Create("rig");
    rig->transform().SetPosition({5, 7, 0});
    Camera* camera = Make("camera");
    camera->transform().SetParent(&rig->transform(), false);
    camera->transform().SetLocalPosition({0, -30, -36});
    camera->transform().SetLocalRotation(Quaternion::Euler(-40, 0, 0));
    const Vector3 viewport = camera->WorldToViewportPoint({5, 7, 0});
    EXPECT_NEAR(viewport.x, 0.5f, 1e-3f);
    // Seen from the camera the origin is 30 up and 36 ahead, an angle of atan(30 / 36), about 39.8
    // degrees. The tilt is 40, so y needs a wider tolerance than x.
    EXPECT_NEAR(viewport.y, 0.5f, 0.02f);
    EXPECT_NEAR(viewport.z, std::hypot(30.0f, 36.0f), 0.5f);
    // Farther up the map is higher on the screen.
    EXPECT_GT(camera->WorldToViewportPoint({5, 17, 0}).y, viewport.y);
}

TEST_F(CameraTest, ScreenPointRaysPassThroughWhatTheScreenShows) {
    Camera* camera = Make("camera");
    camera->fieldOfView = 50;
    camera->transform().SetPosition({3, -20, -30});
    camera->transform().SetRotation(Quaternion::Euler(-35, 0, 10));
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{8, 4, -2}, Vector3{-5, 10, 0}}) {
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-4f);
        // With a direction of unit length, the dot product is the distance along the ray to the
        // spot nearest the point. GetPoint returns the point itself only if the ray runs through
        // it.
        const float along = Vector3::Dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world, 1e-2f);
        EXPECT_GT(along, 0);
    }
}
} // namespace
