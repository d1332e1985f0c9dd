/*
 * Checks that a rect takes on one of two stored shapes, portrait or landscape, according to the
 * screen's proportions. The tests attach the component to a rect on a canvas, fill both shapes,
 * change the resolution and run a frame, since the new shape is read only after that frame. The
 * position in a shape is optional, so one test gives positions and the other leaves them out.
 */
#include <gtest/gtest.h>

#include "game/presentation/OrientationRect.h"
#include "platform/scene/GameObject.h"
#include "tests/ui/UiFixture.h"

namespace {

class OrientationRectTest : public UiFixture {
protected:
    void Frame() { engine.Frame(1.0f / 30); }

    Canvas* canvas = MakeCanvas();
    RectTransform* rect = MakeRect(*canvas, {5, 6}, {100, 50});
};

TEST_F(OrientationRectTest, TheShapeFollowsTheScreensTurns) {
    auto* shapes = rect->gameObject().AddComponent<OrientationRect>();
    shapes->portrait = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {100, 50}, Vector2{0, 40}};
    shapes->landscape = {{0.75f, 0}, {0.75f, 0}, {0.5f, 1}, {300, 60}, Vector2{0, 400}};
    Screen::SetResolution(960, 540);
    Frame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.75f, 0}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{0.75f, 0}));
    EXPECT_EQ(rect->pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{300, 60}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 400}));
    Screen::SetResolution(540, 960);
    Frame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.5f, 0}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{100, 50}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 40}));
    Screen::SetResolution(1000, 1000);
    Frame();
    EXPECT_EQ(rect->anchorMin(), (Vector2{0.5f, 0})) << "a square screen is laid out as portrait";
}

// What animates a position (a pop-up dropping in) keeps it when the screen turns, and the
// shape is taken again only when the screen turns, not every frame.
TEST_F(OrientationRectTest, AShapeWithoutAPositionLeavesTheAnimatedOneAlone) {
    auto* shapes = rect->gameObject().AddComponent<OrientationRect>();
    shapes->portrait = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {100, 50}, std::nullopt};
    shapes->landscape = {{0.27f, 0}, {0.27f, 0}, {0.5f, 0.9f}, {100, 50}, std::nullopt};
    rect->SetAnchoredPosition({0, 1000});
    Screen::SetResolution(960, 540);
    Frame();
    // The shape carries no position, so the 1000 set by hand survives the turn while the pivot
    // still changes to the landscape one.
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{0, 1000}));
    EXPECT_EQ(rect->pivot(), (Vector2{0.5f, 0.9f}));
    // No turn happens before the next frame, so a size written from outside must last; reapplying
    // the shape would bring back 100 by 50.
    rect->SetSizeDelta({20, 20});
    Frame();
    EXPECT_EQ(rect->sizeDelta(), (Vector2{20, 20}));
}

} // namespace
