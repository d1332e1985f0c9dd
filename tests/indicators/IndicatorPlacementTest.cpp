/*
 * Tests off-screen indicators at two levels. The first test calls IndicatorPlacement::For directly
 * with viewport points and checks position, angle and visibility as plain numbers. The fixture
 * then builds a camera, a canvas and a target, moves the target, runs one frame and reads where
 * the visible face ended up in screen pixels. Margins and face sizes are given in canvas units
 * there, so the expected values convert them to pixels first.
 */
#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/indicators/IndicatorPlacement.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {

// Viewport x and y run from 0 to 1 across the screen, with y upward, and a negative z lies behind
// the camera. The angle turns counter-clockwise from straight up, so left is 90 and right is 270.
TEST(IndicatorPlacementTest, InViewOverTheTargetElseOnTheInsetEdgeTowardIt) {
    const Vector2 screen{1000, 2000};
    const Rect whole{0, 0, 1000, 2000};
    // A tall phone's notch and rounded corners: 100 pixels off the top and the bottom.
    const Rect notched{0, 100, 1000, 1800};
    struct Case {
        const char* name;
        Vector3 viewport;
        Rect safe;
        bool onScreen;
        Vector2 position;
        float angle;
    };
    // The corner case traced: (1.4, 1.45) is pixel (1400, 2900), which is (900, 1900) from the
    // centre. The inset half-size is (450, 950), so both axes shrink by 2 and the marker lands
    // exactly at (950, 1950). Its angle is 360 - atan(900 / 1900), about 334.65. A point in view
    // is not inset, which is why (1, 0) stays at (1000, 0).
    const Case cases[] = {
        {"in view", {0.25f, 0.75f, 5}, whole, true, {250, 1500}, 0},
        {"on the edge of the view", {1, 0, 5}, whole, true, {1000, 0}, 0},
        {"right", {2, 0.5f, 5}, whole, false, {950, 1000}, 270},
        {"left", {-3, 0.5f, 5}, whole, false, {50, 1000}, 90},
        {"above", {0.5f, 4, 5}, whole, false, {500, 1950}, 0},
        {"below", {0.5f, -1, 5}, whole, false, {500, 50}, 180},
        {"above, under a notch", {0.5f, 4, 5}, notched, false, {500, 1850}, 0},
        {"below, over the rounded corners", {0.5f, -1, 5}, notched, false, {500, 150}, 180},
        {"up and right, into the corner", {1.4f, 1.45f, 5}, whole, false, {950, 1950}, 334.65f},
        // A point behind the camera projects mirrored through the centre.
        {"behind, projected to the left", {-2, 0.5f, -5}, whole, false, {950, 1000}, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument is the inset: on the whole screen it leaves x from 50 to 950, and with
        // the notch it leaves y from 150 to 1850.
        const IndicatorPlacement p = IndicatorPlacement::For(c.viewport, screen, c.safe, 50);
        EXPECT_EQ(p.onScreen, c.onScreen);
        EXPECT_NEAR(p.position.x, c.position.x, 0.01f);
        EXPECT_NEAR(p.position.y, c.position.y, 0.01f);
        EXPECT_NEAR(p.angle, c.angle, 0.01f);
    }
}

// A camera at the origin looking along +z, a canvas scaled to half the reference (a
// 621×1104 screen) and a target with an indicator whose two faces are 100 canvas units wide.
class OffScreenIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(621, 1104);
        GameObject::Create("Main Camera")->AddComponent<Camera>()->gameObject().SetTag(Tag::MainCamera);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<CanvasScaler>();
        GameObject* marker = GameObject::Create("Marker", &canvasObject->transform());
        auto* root = marker->AddComponent<RectTransform>();
        // Anchors at opposite corners with no size delta stretch the marker over the whole canvas,
        // so its rectangle is the area the faces may use.
        root->SetAnchorMin({0, 0});
        root->SetAnchorMax({1, 1});
        root->SetSizeDelta({0, 0});
        inside = Face(*marker, "Inside");
        outside = Face(*marker, "Outside");
        // The pointer is a child of the edge face: it travels with the face but can turn on its
        // own.
        pointer = Face(outside->gameObject(), "Pointer");
        target = GameObject::Create("Target");
        indicator = target->AddComponent<OffScreenIndicator>();
        indicator->edgeMargin = 20;
        indicator->SetImages(inside, outside);
        indicator->SetPointer(pointer);
    }
    // The resolution is static state that outlives the engine, so it is set back for whichever
    // test runs next.
    void TearDown() override { Screen::SetResolution(1242, 2208); }

    static RectTransform* Face(GameObject& parent, const char* name) {
        auto* rect = GameObject::Create(name, &parent.transform())->AddComponent<RectTransform>();
        rect->SetSizeDelta({100, 100});
        return rect;
    }

    // The frame must run after the move, since the indicator picks and places its face during it.
    // The centre comes from whichever face the indicator says is in use.
    Vector2 PlacedAt(const Vector3& world) {
        target->transform().SetPosition(world);
        engine.Frame(1.0f / 30);
        const RectTransform* shown = indicator->IsOnScreen() ? inside : outside;
        return shown->screenRect().center();
    }

    Engine engine;
    RectTransform* inside = nullptr;
    RectTransform* outside = nullptr;
    RectTransform* pointer = nullptr;
    GameObject* target = nullptr;
    OffScreenIndicator* indicator = nullptr;
};

TEST_F(OffScreenIndicatorTest, ShowsOneFaceOverTheTargetOrAtTheEdgeInCanvasUnitsScaledToPixels) {
    const Vector2 centre = PlacedAt({0, 0, 10});
    EXPECT_TRUE(indicator->IsOnScreen());
    EXPECT_TRUE(inside->gameObject().activeSelf());
    EXPECT_FALSE(outside->gameObject().activeSelf());
    EXPECT_NEAR(centre.x, 310.5f, 0.01f);
    EXPECT_NEAR(centre.y, 552, 0.01f);

    // Half-scale canvas: the 20-unit gap is 10 pixels and the 100-unit face 50 pixels.
    const Vector2 right = PlacedAt({100, 0, 10});
    EXPECT_FALSE(indicator->IsOnScreen());
    EXPECT_FALSE(inside->gameObject().activeSelf());
    EXPECT_TRUE(outside->gameObject().activeSelf());
    // Right edge 621, less the 10 pixel gap and half of the 50 pixel face, gives 586.
    EXPECT_NEAR(right.x, 621 - 10 - 25, 0.01f);
    EXPECT_NEAR(right.y, 552, 0.01f);
    EXPECT_NEAR(pointer->transform().localEulerAngles().z, 270, 0.01f);
    // The rest of the edge face stays upright.
    EXPECT_NEAR(outside->transform().localEulerAngles().z, 0, 0.01f);
}

TEST_F(OffScreenIndicatorTest, KeepsTheEdgeFaceInsideTheSafeAreaAndItsParentsRectangle) {
    Screen::safeArea = {0, 80, 621, 1104 - 160};
    const Vector2 above = PlacedAt({0, 100, 10});
    // The safe area ends at 1104 - 80 = 1024, and the gap and half face bring the centre down to
    // 989.
    EXPECT_NEAR(above.y, 1104 - 80 - 10 - 25, 0.01f);
    EXPECT_NEAR(above.x, 310.5f, 0.01f);
    // A banner's 300 units (150 pixels) kept clear at the bottom, beyond the safe area's 80.
    outside->transform().parent()->gameObject().GetComponent<RectTransform>()->SetOffsetMin({0, 300});
    const Vector2 below = PlacedAt({0, -100, 10});
    // The tighter of the two limits counts, not their sum: 150 + 10 + 25 = 185, where adding the
    // safe area's 80 would give 265.
    EXPECT_NEAR(below.y, 150 + 10 + 25, 0.01f);
}

} // namespace
