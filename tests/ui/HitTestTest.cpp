/*
 * Checks which graphic a screen point hits and which button a press and release click. Raycast
 * answers the first question from canvas order, sibling order, enabled flags, groups, masks and
 * transforms. PointerDown and PointerUp build on it: a click needs both on the same interactable
 * button, and the result of PointerDown says whether the press belongs to the interface or is left
 * for the joystick. Most tests stack objects on the same centre point and take the upper one out
 * of play, so that the name below it shows through.
 */
#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace {

class HitTestTest : public UiFixture {
protected:
    // A 200 × 200 button at the canvas centre (or offset), counting its clicks.
    Button* MakeButton(Component& parent, const std::string& name, Vector2 position = {0, 0}) {
        RectTransform* rect = MakeRect(parent, position, {200, 200}, name);
        rect->gameObject().AddComponent<Image>();
        auto* button = rect->gameObject().AddComponent<Button>();
        // The name is captured by value because the parameter is a reference that may die with the
        // call, long before a click comes.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Turns a miss into a word, so an assertion can compare it and a failure prints what was hit.
    std::string HitName(Vector2 pixel) {
        const Graphic* hit = EventSystem::Raycast(pixel);
        return hit ? hit->gameObject().name() : "nothing";
    }

    void Tap(Vector2 pixel) {
        EventSystem::PointerDown(pixel);
        EventSystem::PointerUp(pixel);
    }

    Canvas* canvas = MakeCanvas();
    const Vector2 centre = Pixel(0, 0);
    std::vector<std::string> clicks;
};

TEST_F(HitTestTest, LaterSiblingsAreOnTop) {
    MakeButton(*canvas, "first");
    Button* second = MakeButton(*canvas, "second");
    EXPECT_EQ(HitName(centre), "second");
    // The first sibling is drawn first and so lies at the bottom.
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(HitName(centre), "first");
}

TEST_F(HitTestTest, HigherSortingOrderCanvasWinsAndDisabledCanvasesAreSkipped) {
    MakeButton(*canvas, "low");
    Canvas* high = MakeCanvas("High", 5);
    MakeButton(*high, "high");
    EXPECT_EQ(HitName(centre), "high");

    high->SetEnabled(false);
    EXPECT_EQ(HitName(centre), "low");
    // Enabled again before the object is deactivated, so that each way of hiding is tested alone.
    high->SetEnabled(true);
    high->gameObject().SetActive(false);
    EXPECT_EQ(HitName(centre), "low");
}

TEST_F(HitTestTest, OverlaysAreAboveCameraCanvasesWhateverTheirOrder) {
    MakeButton(*canvas, "overlay");
    Canvas* world = MakeCanvas("Camera", 100);
    // Order 100 would win between canvases of the same kind; the render mode is compared before
    // it.
    world->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    MakeButton(*world, "camera");
    EXPECT_EQ(HitName(centre), "overlay");
}

TEST_F(HitTestTest, DisabledInactiveAndNonTargetGraphicsLetPressesThrough) {
    MakeButton(*canvas, "below");
    RectTransform* top = MakeRect(*canvas, {0, 0}, {200, 200}, "top");
    auto* image = top->gameObject().AddComponent<Image>();
    // An Image stops presses even with no button on its object. Each step below switches off one
    // thing and restores it before the next.
    EXPECT_EQ(HitName(centre), "top");

    image->SetEnabled(false);
    EXPECT_EQ(HitName(centre), "below");
    image->SetEnabled(true);
    image->SetRaycastTarget(false);
    EXPECT_EQ(HitName(centre), "below");
    image->SetRaycastTarget(true);
    top->gameObject().SetActive(false);
    EXPECT_EQ(HitName(centre), "below");

    // Texts are no targets unless asked.
    MakeRect(*canvas, {0, 0}, {200, 200}, "label")->gameObject().AddComponent<Text>();
    EXPECT_EQ(HitName(centre), "below");
}

TEST_F(HitTestTest, CanvasGroupsThatHideOrLockASubtreeLetPressesThrough) {
    MakeButton(*canvas, "below");
    // The panel covers the canvas but has no graphic, so it is never hit itself; when its button
    // drops out, the hit falls to the one below.
    RectTransform* panel = MakeRect(*canvas, {0, 0}, {1242, 2208}, "panel");
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    MakeButton(*panel, "inside");
    EXPECT_EQ(HitName(centre), "inside");

    struct GroupCase {
        const char* name;
        float alpha;
        bool interactable, blocksRaycasts;
        const char* hit;
    };
    // An alpha of 0.01 still takes presses and 0 does not: the limit is full transparency, not
    // faintness.
    const GroupCase cases[] = {
        {"visible", 1, true, true, "inside"},      {"faint", 0.01f, true, true, "inside"},
        {"transparent", 0, true, true, "below"},   {"not interactable", 1, false, true, "below"},
        {"not blocking", 1, true, false, "below"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        group->alpha = c.alpha;
        group->interactable = c.interactable;
        group->blocksRaycasts = c.blocksRaycasts;
        EXPECT_EQ(HitName(centre), c.hit);
    }
    // The last case left blocksRaycasts off, so a hit on the inner button proves that a disabled
    // group's settings are ignored.
    group->SetEnabled(false);
    EXPECT_EQ(HitName(centre), "inside");
}

TEST_F(HitTestTest, DisabledNestedCanvasHidesItsSubtree) {
    MakeButton(*canvas, "below");
    RectTransform* popUp = MakeRect(*canvas, {0, 0}, {400, 400}, "popUp");
    auto* nested = popUp->gameObject().AddComponent<Canvas>();
    MakeButton(*popUp, "banner");
    EXPECT_EQ(HitName(centre), "banner");
    // The nested canvas sits on the pop-up, a parent of the banner; disabling it hides the banner
    // although its own object and image stay on.
    nested->SetEnabled(false);
    EXPECT_EQ(HitName(centre), "below");
}

TEST_F(HitTestTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    Button* left = MakeButton(*canvas, "left", {-300, 0});
    MakeButton(*canvas, "right", {300, 0});

    Tap(Pixel(-300, 0));
    EXPECT_EQ(clicks, std::vector<std::string>{"left"});

    EventSystem::PointerDown(Pixel(-300, 0));
    // The release lands on another button, so neither is clicked and the log keeps its one entry
    // from the tap above.
    EventSystem::PointerUp(Pixel(300, 0));
    EXPECT_EQ(clicks.size(), 1u);

    left->SetInteractable(false);
    // Still over the interface (the joystick must not move), but no click.
    EXPECT_TRUE(EventSystem::PointerDown(Pixel(-300, 0)));
    EventSystem::PointerUp(Pixel(-300, 0));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(HitTestTest, LockedGroupMakesItsButtonsNonInteractable) {
    RectTransform* panel = MakeRect(*canvas, {0, 0}, {600, 600}, "panel");
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    Button* button = MakeButton(*panel, "inside");
    group->interactable = false;
    // The button's own flag was not touched: the answer also takes in the groups above it.
    EXPECT_FALSE(button->IsInteractable());
    Tap(centre);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTestTest, PressesOutsideTheInterfaceGoToTheJoystick) {
    MakeButton(*canvas, "button");
    // The button reaches 100 units from the centre, so 400 is clear of it. Asking first must not
    // start a press; PointerDown then gives the same answer as its result.
    EXPECT_FALSE(EventSystem::IsPointerOverUIObject(Pixel(400, 400)));
    EXPECT_FALSE(EventSystem::PointerDown(Pixel(400, 400)));
    EventSystem::PointerUp(Pixel(400, 400));
    EXPECT_TRUE(EventSystem::IsPointerOverUIObject(centre));
    EXPECT_TRUE(EventSystem::PointerDown(centre));
    EventSystem::PointerUp(centre);
}

TEST_F(HitTestTest, ChildrenOfAButtonClickIt) {
    Button* button = MakeButton(*canvas, "button");
    RectTransform* icon = MakeRect(*button, {0, 0}, {50, 50}, "icon");
    icon->gameObject().AddComponent<Image>();
    // The icon is the graphic that is hit, but it has no button, so the click goes up to the
    // parent's.
    EXPECT_EQ(HitName(centre), "icon");
    Tap(centre);
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
}

TEST_F(HitTestTest, RotatedAndScaledRectanglesHitWhereTheyAreDrawn) {
    Button* bar = MakeButton(*canvas, "bar");
    // The bar now reaches 200 units sideways and 10 up and down; a quarter turn swaps the two.
    bar->GetComponent<RectTransform>()->SetSizeDelta({400, 20});
    EXPECT_EQ(HitName(Pixel(150, 0)), "bar");
    EXPECT_EQ(HitName(Pixel(0, 150)), "nothing");

    bar->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(HitName(Pixel(150, 0)), "nothing");
    EXPECT_EQ(HitName(Pixel(0, 150)), "bar");

    // Scale applies along the bar's own x axis, which now points up. Its reach there drops from
    // 200 to 100 units, so 150 misses and 90 still hits.
    bar->transform().SetLocalScale({0.5f, 1, 1});
    EXPECT_EQ(HitName(Pixel(0, 150)), "nothing");
    EXPECT_EQ(HitName(Pixel(0, 90)), "bar");
}

TEST_F(HitTestTest, MasksClipPresses) {
    RectTransform* viewport = MakeRect(*canvas, {0, 0}, {200, 200}, "viewport");
    viewport->gameObject().AddComponent<RectMask2D>();
    MakeButton(*viewport, "slot", {0, 150}); // half above the viewport's top edge
    // The slot spans y 50 to 250 and the viewport ends at 100: 75 lies in both, while 150 is in
    // the slot but clipped away.
    EXPECT_EQ(HitName(Pixel(0, 75)), "slot");
    EXPECT_EQ(HitName(Pixel(0, 150)), "nothing");
}

TEST_F(HitTestTest, DestroyedButtonsAreForgottenBetweenPressAndRelease) {
    Button* button = MakeButton(*canvas, "button");
    EventSystem::PointerDown(centre);
    // Destroyed at once, with no frame before the release, so the event system must not keep a
    // bare pointer to the pressed button.
    Object::DestroyImmediate(&button->gameObject());
    EventSystem::PointerUp(centre);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
