/*
 * Checks the geometry that frames a subject beside an interface panel. The first test asks for the
 * largest free rectangle of a 1000 × 2000 screen next to a panel. The second feeds such a free
 * part, in viewport units, to the camera placement and projects points through a real camera to
 * see where they land.
 */
#include <gtest/gtest.h>

#include "game/ui/PanelFraming.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

namespace {
// The first panel spans y from 100 to 1100, leaving a strip of 100 below and one of 900 above; the
// larger wins. The overhanging panel is cut to the screen first: its top is at -300 + 1500 = 1200,
// which leaves 800.
TEST(PanelFramingTest, TheFreePartIsTheLargestBesideThePanel) {
    const struct {
        const char* what;
        Rect panel;
        Rect free;
    } cases[] = {
        {"a panel over the lower part leaves the top", {0, 100, 1000, 1000}, {0, 1100, 1000, 900}},
        {"a panel over the right half leaves the left", {500, 0, 500, 2000}, {0, 0, 500, 2000}},
        {"a panel hanging off the screen counts inside it", {-50, -300, 1100, 1500}, {0, 1200, 1000, 800}},
        {"an empty panel leaves the whole screen", {200, 200, 0, 500}, {0, 0, 1000, 2000}},
        {"a panel off the screen leaves the whole screen", {0, 2100, 1000, 500}, {0, 0, 1000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect free = PanelFraming::FreePart(c.panel, 1000, 2000);
        EXPECT_FLOAT_EQ(free.x, c.free.x);
        EXPECT_FLOAT_EQ(free.y, c.free.y);
        EXPECT_FLOAT_EQ(free.width, c.free.width);
        EXPECT_FLOAT_EQ(free.height, c.free.height);
    }
}

// A real camera at the position given sees the origin in the middle of the free part, with
// the span asked across that part's shorter side.
TEST(PanelFramingTest, TheCameraSeesThePointInTheMiddleOfTheFreePart) {
    Engine engine;
    const struct {
        const char* what;
        int width, height;
        Rect free; // viewport units
    } cases[] = {
        {"portrait, the top 40 %", 1242, 2208, {0, 0.6f, 1, 0.4f}},
        {"landscape, the left half", 2208, 1242, {0, 0, 0.5f, 1}},
        {"the whole screen", 1000, 1000, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The resolution is set before the camera is asked for its aspect, which goes into the
        // position.
        Screen::SetResolution(c.width, c.height);
        GameObject* object = GameObject::Create("Camera");
        auto* camera = object->AddComponent<Camera>();
        camera->fieldOfView = 35;
        const Quaternion rotation = Quaternion::Euler(-36, 0, 0);
        const float span = 12;
        object->transform().SetLocalRotation(rotation);
        object->transform().SetLocalPosition(
            PanelFraming::CameraPosition({rotation, camera->fieldOfView, camera->aspect(), c.free}, span));
        // Viewport coordinates run from 0 to 1 across the screen, so in the portrait case the
        // origin must appear at (0.5, 0.8).
        const Vector3 seen = camera->WorldToViewportPoint(Vector3::zero());
        EXPECT_NEAR(seen.x, c.free.center().x, 1e-4f);
        EXPECT_NEAR(seen.y, c.free.center().y, 1e-4f);
        // A point span/2 to the side, at the same depth, lands on the free part's shorter edge.
        const float side = std::min(c.free.width * camera->aspect(), c.free.height);
        const Vector3 right = object->transform().right() * (span / 2);
        const Vector3 edge = camera->WorldToViewportPoint(right);
        // The same conversion applies to the horizontal offset. In the portrait case it must be
        // 0.4 / 2 = 0.2 screen heights.
        EXPECT_NEAR((edge.x - seen.x) * camera->aspect(), side / 2, 1e-4f);
        Object::DestroyImmediate(object);
    }
    // The resolution outlives this test, so the reference size is put back for those that follow.
    Screen::SetResolution(1242, 2208);
}
} // namespace
