/*
 * Drives toggles, dropdowns and buttons through the static EventSystem, as a finger would, and
 * checks their values, events and looks. A tap given in canvas units from the centre becomes a
 * pixel, hits the topmost graphic and reaches the control, whose listeners write to locals of the
 * test. Values and events are checked right after the tap, while tints and deferred destruction
 * are checked after engine.Frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace {

class ControlsTest : public UiFixture {
protected:
    // The Image gives the control a graphic for presses to hit; without one a raycast would find
    // nothing there.
    template <class T> T* MakeControl(const std::string& name, Vector2 position, Vector2 size) {
        RectTransform* rect = MakeRect(*canvas, position, size, name);
        rect->gameObject().AddComponent<Image>();
        return rect->gameObject().AddComponent<T>();
    }

    void Tap(Vector2 pixel) {
        EventSystem::PointerDown(pixel);
        EventSystem::PointerUp(pixel);
    }

    Canvas* canvas = MakeCanvas();
};

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
    auto* toggle = MakeControl<Toggle>("toggle", {0, 0}, {100, 100});
    auto* mark = MakeRect(*toggle, {0, 0}, {50, 50}, "mark")->gameObject().AddComponent<Image>();
    // The mark lies over the toggle's middle, so it is taken out of hit testing to let the taps
    // land on the toggle's own image.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&values](bool on) { values.push_back(on); });

    Tap(Pixel(0, 0));
    // A new toggle is on, so the first tap turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Tap(Pixel(0, 0));
    // The second tap already turned it on, so this call changes nothing and sends no event. The
    // next call does change the value, silently, but still hides the mark.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_FALSE(mark->enabled());
}

TEST_F(ControlsTest, DropdownKeepsItsValueAmongTheOptions) {
    auto* dropdown = MakeControl<Dropdown>("dropdown", {0, 0}, {400, 80});
    auto* caption = MakeRect(*dropdown, {0, 0}, {400, 80}, "caption")->gameObject().AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&values](int v) { values.push_back(v); });

    dropdown->AddOptions({"None", "FeatureGameTime"});
    // The first option becomes the caption as soon as it is added, without a selection.
    EXPECT_EQ(caption->text(), "None");
    dropdown->AddOptions({"FeatureNoRV"});
    EXPECT_EQ(dropdown->options().size(), 3u);
    // With three options the last index is 2, so 7 is clamped to it.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "FeatureNoRV");
    // Setting 2 again is no change and sends nothing; -1 is clamped to 0, which is one. That
    // leaves two events from three calls.
    dropdown->SetValue(2);
    dropdown->SetValue(-1);
    EXPECT_EQ(values, (std::vector<int>{2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(ControlsTest, DropdownListOpensBelowAndPicksThePressedOption) {
    auto* dropdown = MakeControl<Dropdown>("dropdown", {0, 0}, {400, 80});
    dropdown->AddOptions({"None", "A", "B"});
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&values](int v) { values.push_back(v); });

    Tap(Pixel(0, 0));
    // Fatal checks, because the lines below follow the list pointer and index its third child.
    ASSERT_TRUE(dropdown->isExpanded());
    const Transform& list = dropdown->list()->transform();
    ASSERT_EQ(list.childCount(), 3);
    // Rows as tall as the control hang from its lower edge at y = -40.
    const Rect third = list.GetChild(2)->gameObject().GetComponent<RectTransform>()->screenRect();
    // Rows are 80 units tall, so their tops lie at -40, -120 and -200.
    EXPECT_NEAR(third.yMax(), Pixel(0, -40 - 160).y, 0.01f);
    EXPECT_NEAR(third.width, 400, 0.01f);

    Tap(Pixel(0, -40 - 200)); // the middle of the third row
    EXPECT_EQ(values, std::vector<int>{2});
    EXPECT_FALSE(dropdown->isExpanded());
    // The dropdown reports itself closed at once, but the list's objects are looked for after a
    // frame, when deferred destruction has run.
    engine.Frame(1.0f / 30);
    EXPECT_EQ(EventSystem::Raycast(Pixel(0, -40 - 200)), nullptr);
}

TEST_F(ControlsTest, PressingOutsideAnOpenDropdownClosesItUnchanged) {
    MakeControl<Button>("behind", {0, 500}, {200, 200});
    auto* dropdown = MakeControl<Dropdown>("dropdown", {0, 0}, {400, 80});
    dropdown->AddOptions({"None", "A"});
    std::vector<int> values;
    dropdown->onValueChanged.AddListener([&values](int v) { values.push_back(v); });
    Tap(Pixel(0, 0));
    // The blocker takes the press: the button behind it stays unpressed.
    EXPECT_EQ(EventSystem::Raycast(Pixel(0, 500))->gameObject().name(), "Blocker");
    // This one tap closes the list and does nothing more: no option is chosen, so no value event
    // is sent.
    Tap(Pixel(0, 500));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(values.empty());
}

TEST_F(ControlsTest, DestroyingAnOpenDropdownClosesItsList) {
    auto* dropdown = MakeControl<Dropdown>("dropdown", {0, 0}, {400, 80});
    dropdown->AddOptions({"None", "A"});
    Tap(Pixel(0, 0));
    // A Ref turns empty when its object is destroyed, so it can still be tested below, where a raw
    // pointer would dangle.
    const Ref<GameObject> list = dropdown->list();
    ASSERT_TRUE(list);
    Object::Destroy(&dropdown->gameObject());
    engine.Frame(1.0f / 30);
    EXPECT_FALSE(list);
    // The point is far above the list, so a blocker left behind would be what answers here.
    EXPECT_EQ(EventSystem::Raycast(Pixel(0, 500)), nullptr);
    // Shutting the engine down with a list open must not trip over it either.
    auto* other = MakeControl<Dropdown>("other", {0, 0}, {400, 80});
    other->AddOptions({"None"});
    Tap(Pixel(0, 0));
    // The test ends with the list still open on purpose, so that the fixture's teardown meets it.
    EXPECT_TRUE(other->isExpanded());
}

TEST_F(ControlsTest, ListenersBoundToDestroyedObjectsAreSkipped) {
    auto* button = MakeControl<Button>("button", {0, 0}, {100, 100});
    GameObject* owner = GameObject::Create("owner");
    int bound = 0, free = 0;
    // The owner ties this listener's life to another object; the one below has no owner and keeps
    // firing. The first tap counts 1 and 1, the second adds to free alone.
    button->onClick.AddListener(*owner, [&bound] { ++bound; });
    button->onClick.AddListener([&free] { ++free; });
    Tap(Pixel(0, 0));
    Object::DestroyImmediate(owner);
    Tap(Pixel(0, 0));
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(free, 2);
}

TEST_F(ControlsTest, TargetGraphicIsTintedByState) {
    auto* button = MakeControl<Button>("button", {0, 0}, {100, 100});
    engine.Frame(1.0f / 30);
    // Nobody set a target graphic: the button found the Image on its own object.
    Graphic* image = button->targetGraphic();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->tint(), button->normalColor);
    EventSystem::PointerDown(Pixel(0, 0));
    // The tint follows the state during a frame, so each change of state needs one before the
    // colour is read.
    engine.Frame(1.0f / 30);
    EXPECT_EQ(image->tint(), button->pressedColor);
    EventSystem::PointerUp(Pixel(0, 0));
    button->SetInteractable(false);
    engine.Frame(1.0f / 30);
    EXPECT_EQ(image->tint(), button->disabledColor);
}

} // namespace
