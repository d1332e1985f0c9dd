#include <gmock/gmock.h>

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "tests/ui/UiFixture.h"

namespace {

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

struct Screenful {
    int width, height;
    float scale; // width / 1242: the scaler matches the width
};

// Hand-computed pixel rectangles of each layout on the reference screen. A screen of
// another size scales canvas units by its width; its canvas is 1242 units wide and
// height / scale units high, centred on the screen.
const Layout kLayouts[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {200, 100}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {30, -60}, {300, 120}},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}},
    {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}},
    {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {400, 400}},
};

// Canvas-unit rectangles (x, y from the canvas's lower-left corner) for a canvas of
// width 1242 and height h.
Rect CanvasRect(const Layout& layout, float h) {
    const float w = 1242;
    const float width = w * (layout.anchorMax.x - layout.anchorMin.x) + layout.sizeDelta.x;
    const float height = h * (layout.anchorMax.y - layout.anchorMin.y) + layout.sizeDelta.y;
    const float pivotX =
        w * (layout.anchorMin.x + (layout.anchorMax.x - layout.anchorMin.x) * layout.pivot.x) +
        layout.anchoredPosition.x;
    const float pivotY =
        h * (layout.anchorMin.y + (layout.anchorMax.y - layout.anchorMin.y) * layout.pivot.y) +
        layout.anchoredPosition.y;
    return {pivotX - width * layout.pivot.x, pivotY - height * layout.pivot.y, width, height};
}

class RectTransformTest : public UiFixture {
protected:
    RectTransform* Place(const Layout& layout) {
        auto* rect = MakeRect(*canvas, layout.anchoredPosition, layout.sizeDelta, layout.name);
        rect->SetAnchorMin(layout.anchorMin);
        rect->SetAnchorMax(layout.anchorMax);
        rect->SetPivot(layout.pivot);
        return rect;
    }

    Canvas* canvas = MakeCanvas();
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(RectTransformTest, ReferenceScreenGivesTheHandComputedPixels) {
    const Rect expected[] = {
        {621, 1004, 200, 100}, {20, 20, 1202, 2168}, {30, 2028, 300, 120},
        {1182, 10, 50, 50},    {0, 2008, 1242, 200}, {521, 804, 400, 400},
    };
    for (size_t i = 0; i < std::size(kLayouts); ++i) {
        SCOPED_TRACE(kLayouts[i].name);
        ExpectRect(Place(kLayouts[i])->screenRect(), expected[i]);
    }
}

TEST_F(RectTransformTest, OtherScreensScaleCanvasUnitsByTheirWidth) {
    const Screenful screens[] = {{540, 960, 540.0f / 1242}, {1080, 2340, 1080.0f / 1242}};
    for (const Screenful& screen : screens) {
        Screen::SetResolution(screen.width, screen.height);
        const float canvasHeight = static_cast<float>(screen.height) / screen.scale; // 2208, then 2691
        for (const Layout& layout : kLayouts) {
            SCOPED_TRACE(std::string(layout.name) + " at " + std::to_string(screen.width));
            const Rect units = CanvasRect(layout, canvasHeight);
            const Rect pixels{units.x * screen.scale, units.y * screen.scale, units.width * screen.scale,
                              units.height * screen.scale};
            ExpectRect(Place(layout)->screenRect(), pixels);
        }
    }
}

TEST_F(RectTransformTest, TallScreenKeepsTopAnchoredRectsAtTheTop) {
    Screen::SetResolution(1080, 2340);
    const float s = 1080.0f / 1242;
    // 60 units below the top edge, 120 high: by hand from the 2340-pixel top.
    ExpectRect(Place(kLayouts[2])->screenRect(), {30 * s, 2340 - 180 * s, 300 * s, 120 * s});
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().height, 2691, 0.01f);
}

TEST_F(RectTransformTest, ChildrenResolveInsideTheirParentWithScaleAndRotation) {
    RectTransform* parent = MakeRect(*canvas, {0, 0}, {400, 200}, "parent");
    parent->transform().SetLocalScale({2, 2, 1});
    RectTransform* child = MakeRect(*parent, {0, 0}, {100, 50}, "child");
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({1, 1});
    // The child's upper-right corner sits on the parent's, 400 × 200 pixels from the centre.
    ExpectRect(child->screenRect(), {621 + 400 - 200, 1104 + 200 - 100, 200, 100});

    child->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // A quarter turn about the pivot: the rectangle now reaches right and down from it.
    ExpectRect(child->screenRect(), {621 + 400, 1104 + 200 - 200, 100, 200});
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* game = Place(kLayouts[1]); // stretched, 20 units in from every edge
    game->SetOffsetMax({game->offsetMax().x, -80});
    EXPECT_EQ(game->offsetMin(), (Vector2{20, 20}));
    EXPECT_EQ(game->offsetMax(), (Vector2{-20, -80}));
    ExpectRect(game->screenRect(), {20, 20, 1202, 2108});

    game->SetOffsetMin({0, 0});
    ExpectRect(game->screenRect(), {0, 0, 1222, 2128});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForStretch) {
    RectTransform* band = Place(kLayouts[4]); // stretched across the width
    band->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    band->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300);
    EXPECT_FLOAT_EQ(band->sizeDelta().x, -242);
    EXPECT_FLOAT_EQ(band->rect().width, 1000);
    EXPECT_FLOAT_EQ(band->rect().height, 300);
}

TEST_F(RectTransformTest, ScreenPointsMapBackIntoLocalSpace) {
    RectTransform* rect = MakeRect(*canvas, {100, 100}, {200, 200});
    rect->transform().SetLocalScale({2, 0.5f, 1});
    Vector2 local;
    ASSERT_TRUE(rect->ScreenPointToLocalPoint(Pixel(100 + 20, 100 + 20), local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 40, 1e-3f);

    rect->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect->ScreenPointToLocalPoint(Pixel(0, 0), local));
}

TEST_F(RectTransformTest, ObjectsWithoutRectTransformFillTheirParent) {
    RectTransform* parent = MakeRect(*canvas, {50, 0}, {300, 100});
    GameObject* plain = GameObject::Create("plain", &parent->transform());
    RectTransform* child = Place(kLayouts[1]);
    child->transform().SetParent(&plain->transform(), false);
    // 20 units in from each edge of the grandparent's 300 × 100.
    ExpectRect(child->screenRect(), {621 + 50 - 150 + 20, 1104 - 50 + 20, 260, 60});
}

TEST_F(RectTransformTest, CameraCanvasCoversItsViewport) {
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->cameraViewport = Rect{0, 0.25f, 1, 0.5f};
    RectTransform* full = Place(kLayouts[1]);
    // The stock scaler measures the whole screen (scale 1); the canvas is the middle half.
    ExpectRect(full->screenRect(), {20, 552 + 20, 1202, 1104 - 40});
}

} // namespace
