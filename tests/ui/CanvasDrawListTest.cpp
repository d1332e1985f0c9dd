/*
 * Builds small UI trees and checks what the draw list collects from them: the order of the items,
 * their corners, and the colour left after tints and group alphas. The last test asks an image
 * directly which part of it a fill leaves visible.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace {

class CanvasDrawListTest : public UiFixture {
protected:
    Canvas* canvas = MakeCanvas();
};

TEST_F(CanvasDrawListTest, ItemsComeInDrawingOrderWithResolvedCorners) {
    Canvas* top = MakeCanvas("Top", 1);
    // This image is added first but expected last, so the order has to come from the canvases and
    // not from creation.
    MakeRect(*top, {0, 0}, {10, 10}, "over")->gameObject().AddComponent<Image>();
    RectTransform* panel = MakeRect(*canvas, {0, 0}, {200, 100}, "panel");
    panel->gameObject().AddComponent<Image>();
    MakeRect(*panel, {0, 0}, {50, 50}, "label")->gameObject().AddComponent<Text>();
    MakeRect(*canvas, {0, 0}, {10, 10}, "after")->gameObject().AddComponent<Image>();

    const auto items = CanvasDrawList::Collect();
    ASSERT_EQ(items.size(), 4u);
    // Within a canvas a parent comes before its child, and the child before the parent's next
    // sibling.
    const char* order[] = {"panel", "label", "after", "over"};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].graphic->gameObject().name(), order[i]);
    EXPECT_NE(items[0].image, nullptr);
    EXPECT_NE(items[1].text, nullptr);
    EXPECT_EQ(items[3].canvas, top);
    // The panel is 200 by 100 around the origin, so its opposite corners lie half a size away on
    // either side.
    EXPECT_EQ(items[0].corners[0], Pixel(-100, -50));
    EXPECT_EQ(items[0].corners[2], Pixel(100, 50));
}

TEST_F(CanvasDrawListTest, GroupAlphaAndTintMultiplyIntoTheColour) {
    RectTransform* outer = MakeRect(*canvas, {0, 0}, {100, 100}, "outer");
    outer->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    RectTransform* inner = MakeRect(*outer, {0, 0}, {100, 100}, "inner");
    inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* image = inner->gameObject().AddComponent<Image>();
    image->SetColor({1, 0.5f, 0, 0.8f});
    image->SetTint({0.5f, 1, 1, 1});

    const auto items = CanvasDrawList::Collect();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.25f);
    // Alpha is 0.8 from the colour times 0.25 from the two nested groups, giving 0.2. The tint
    // halves red and leaves green at 0.5; the groups do not touch the colour channels.
    EXPECT_EQ(items[0].color, (Color{0.5f, 0.5f, 0, 0.2f}));
}

TEST_F(CanvasDrawListTest, FilledImagesShowTheirFractionFromTheOrigin) {
    auto* bar = MakeRect(*canvas, {0, 0}, {100, 10}, "bar")->gameObject().AddComponent<Image>();
    // Until the type is Filled, the whole image is visible.
    EXPECT_FLOAT_EQ(bar->visibleTo(), 1);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(1.0f / 6);
    EXPECT_FLOAT_EQ(bar->visibleFrom(), 0);
    EXPECT_FLOAT_EQ(bar->visibleTo(), 1.0f / 6);
    bar->SetFillOrigin(Image::FillOrigin::Right);
    // With the origin on the right the visible sixth ends at 1, so it starts at 1 - 1/6 = 5/6.
    EXPECT_FLOAT_EQ(bar->visibleFrom(), 5.0f / 6);
    EXPECT_FLOAT_EQ(bar->visibleTo(), 1);
    // Amounts outside 0 to 1 are clamped when set, so the getter returns the limit and not the
    // value passed in.
    bar->SetFillAmount(2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    bar->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
}

} // namespace
