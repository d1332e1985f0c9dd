/*
 * Checks that a camera's field of view is widened and canvas content shrunk on screens narrower
 * than one to two, and that other screens are left as they were. Each check sets the resolution
 * first, then adds an adjuster through the fixture and reads the results straight away, with no
 * frame run.
 */
#include <gtest/gtest.h>

#include "game/presentation/TallScreenAdjuster.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

class TallScreenAdjusterTest : public ::testing::Test {
protected:
    // The resolution is static and would carry over into later tests, so it is put back here.
    ~TallScreenAdjusterTest() override { Screen::SetResolution(1242, 2208); }

    Engine engine;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    RectTransform* panel = MakeRect("Panel");
    RectTransform* bar = MakeRect("Bar");

    static RectTransform* MakeRect(const char* name) {
        return GameObject::Create(name)->AddComponent<RectTransform>();
    }

    void Adjust(Camera* assigned) {
        // The scope is open while the fields are filled, so the adjuster has its content and
        // camera before it starts work.
        const Engine::BuildScope scope(engine);
        auto* adjuster = camera->gameObject().AddComponent<TallScreenAdjuster>();
        adjuster->canvasContent = {panel, bar};
        adjuster->mainCamera = assigned;
    }
};

TEST_F(TallScreenAdjusterTest, OnlyScreensTallerThanOneToTwoAreAdjusted) {
    struct Case {
        const char* name;
        int width, height;
        bool adjusted;
    };
    const Case cases[] = {
        {"9:16", 1080, 1920, false},
        {"3:4", 1536, 2048, false},
        {"exactly 1:2", 1000, 2000, false},
        {"0.49", 490, 1000, true},
        {"notched phone, 1125 x 2436", 1125, 2436, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetResolution(c.width, c.height);
        // The camera and both rects are shared by the cases, so an adjusted case would otherwise
        // pass its wider view and 0.9 scale to the next one.
        camera->fieldOfView = 60;
        for (RectTransform* rect : {panel, bar})
            rect->transform().SetLocalScale(Vector3::one());

        Adjust(nullptr); // the camera on its own object

        // 1.214 times the height of a 60° view: 2 atan(1.214 tan 30°).
        EXPECT_NEAR(camera->fieldOfView, c.adjusted ? 70.0535f : 60, 1e-3f);
        for (RectTransform* rect : {panel, bar})
            EXPECT_EQ(rect->transform().localScale(),
                      c.adjusted ? (Vector3{0.9f, 0.9f, 0.9f}) : Vector3::one());
    }
}

TEST_F(TallScreenAdjusterTest, AssignedCameraIsAdjustedRatherThanItsOwn) {
    Screen::SetResolution(1125, 2436);
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();

    Adjust(other);

    // The adjuster sits on this camera's object, yet an assigned camera takes precedence and this
    // one keeps its 60 degrees.
    EXPECT_EQ(camera->fieldOfView, 60);
    EXPECT_GT(other->fieldOfView, 60);
}

} // namespace
