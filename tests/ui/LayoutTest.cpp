/*
 * Checks a vertical layout inside a scroll view: a column stacks its slots, takes their total
 * height, and is dragged within the viewport. The fixture builds viewport, column and layout;
 * tests add slots, then call Rebuild or run a frame before reading any position, because adding a
 * slot does not place it. Dragging depends on the height that the layout worked out.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace {

class LayoutTest : public UiFixture {
protected:
    LayoutTest() {
        viewport = MakeRect(*canvas, {0, 0}, {600, 1000}, "viewport");
        viewport->gameObject().AddComponent<Image>();
        scroll = viewport->gameObject().AddComponent<ScrollRect>();
        column = MakeRect(*viewport, {0, 0}, {600, 0}, "column");
        // With anchors and pivot on the top edge, the column grows downwards, and an anchored y of
        // 0 means it is flush with the viewport's top.
        column->SetAnchorMin({0.5f, 1});
        column->SetAnchorMax({0.5f, 1});
        column->SetPivot({0.5f, 1});
        layout = column->gameObject().AddComponent<VerticalLayoutGroup>();
        layout->padding.top = 10;
        layout->spacing = 20;
        layout->childAlignment = VerticalLayoutGroup::ChildAlignment::Center;
        scroll->SetContent(column);
    }

    // The position given here does not matter, since the layout places the slot; the height is
    // what counts.
    RectTransform* AddSlot(float height) {
        RectTransform* slot = MakeRect(*column, {0, 0}, {400, height}, "slot");
        slot->gameObject().AddComponent<Image>();
        return slot;
    }

    Canvas* canvas = MakeCanvas();
    RectTransform* viewport = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* column = nullptr;
    VerticalLayoutGroup* layout = nullptr;
};

TEST_F(LayoutTest, SlotsStackFromTheTopAndTheColumnFitsThem) {
    RectTransform* first = AddSlot(300);
    RectTransform* hidden = AddSlot(999);
    // An inactive slot adds neither its height nor a gap.
    hidden->gameObject().SetActive(false);
    RectTransform* second = AddSlot(200);
    second->transform().SetLocalScale({0.5f, 0.5f, 1}); // scaled like slots on a narrow canvas
    layout->Rebuild();

    // The second slot counts with its scaled height, 200 × 0.5 = 100, and no gap follows it.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 10 + 300 + 20 + 100);
    EXPECT_FLOAT_EQ(column->rect().height, 430);
    // The column hangs from the viewport's top edge at canvas y 500.
    const Rect a = first->screenRect(), b = second->screenRect();
    EXPECT_FLOAT_EQ(a.yMax(), Pixel(0, 500 - 10).y);
    EXPECT_FLOAT_EQ(a.xMin(), Pixel(-200, 0).x);
    // Its top lies below the padding, the first slot and one gap: 10 + 300 + 20 = 330.
    EXPECT_FLOAT_EQ(b.yMax(), Pixel(0, 500 - 330).y);
    EXPECT_FLOAT_EQ(b.height, 100);
    // Centred by its scaled width: 400 × 0.5 = 200, so it starts 100 left of the middle.
    EXPECT_FLOAT_EQ(b.xMin(), Pixel(-100, 0).x);
}

TEST_F(LayoutTest, LayoutFollowsChangesAfterTheFrame) {
    AddSlot(300);
    // No Rebuild here: the frame itself must notice the new slot.
    engine.Frame(1.0f / 30);
    EXPECT_FLOAT_EQ(column->rect().height, 310);
    AddSlot(300);
    engine.Frame(1.0f / 30);
    EXPECT_FLOAT_EQ(column->rect().height, 630);
}

TEST_F(LayoutTest, DraggingScrollsTheContentWithinTheViewport) {
    for (int i = 0; i < 6; ++i)
        AddSlot(300); // 10 + 6 × 300 + 5 × 20 = 1910 units for a 1000-unit viewport
    layout->Rebuild();
    EventSystem::PointerDown(Pixel(0, 0));
    EventSystem::PointerMove(Pixel(0, 400));
    // Content follows the finger one to one, as a pixel is a unit on this screen.
    EXPECT_FLOAT_EQ(column->anchoredPosition().y, 400);
    EventSystem::PointerMove(Pixel(0, 2000));
    EXPECT_FLOAT_EQ(column->anchoredPosition().y, 910); // the last slot's bottom meets the viewport's
    EventSystem::PointerMove(Pixel(0, -500));
    // Dragging down stops where the column's top meets the viewport's.
    EXPECT_FLOAT_EQ(column->anchoredPosition().y, 0);
    EventSystem::PointerUp(Pixel(0, -500));
}

TEST_F(LayoutTest, ADragIsNoClick) {
    RectTransform* slot = AddSlot(300);
    auto* button = slot->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    layout->Rebuild();
    // Read after Rebuild, which moves the slot into place.
    const Vector2 onSlot = slot->screenRect().center();
    EventSystem::PointerDown(onSlot);
    // Half the threshold is still a tap, so a slightly shaky finger clicks.
    EventSystem::PointerMove({onSlot.x, onSlot.y + EventSystem::dragThreshold / 2});
    EventSystem::PointerUp(onSlot);
    EXPECT_EQ(clicks, 1);
    EventSystem::PointerDown(onSlot);
    // Past the threshold the press has become a drag. The release comes back to the very point of
    // the press, so the distance between the two cannot be what rules out the click.
    EventSystem::PointerMove({onSlot.x, onSlot.y + 2 * EventSystem::dragThreshold});
    EventSystem::PointerUp(onSlot);
    EXPECT_EQ(clicks, 1);
}

} // namespace
