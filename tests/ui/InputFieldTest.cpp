/*
 * Drives an input field through EventSystem the way a player would, with taps, typed text and
 * keys, and checks its text, focus and events. The fixture builds a field with a text and a
 * placeholder under one canvas, and its listeners log every change and every end of an edit. Tests
 * tap the field first, since typing reaches it only while it has the focus, then compare the logs
 * to see that each event came exactly as often as it should.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace {

class InputFieldTest : public UiFixture {
protected:
    // The canvas already exists here because member initialisers run before the constructor body.
    // The field and its two labels share one 600 × 100 rectangle around the canvas centre, so a
    // tap at Pixel(0, 0) hits the field and one at Pixel(0, 600) misses it.
    InputFieldTest() {
        RectTransform* rect = MakeRect(*canvas, {0, 0}, {600, 100}, "field");
        rect->gameObject().AddComponent<Image>();
        field = rect->gameObject().AddComponent<InputField>();
        shown = MakeRect(*rect, {0, 0}, {600, 100}, "text")->gameObject().AddComponent<Text>();
        hint = MakeRect(*rect, {0, 0}, {600, 100}, "hint")->gameObject().AddComponent<Text>();
        field->SetTextComponent(shown);
        field->SetPlaceholder(hint);
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
    }

    // The engine outlives the logs; a field still focused at shutdown must not write to them.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    void Tap(Vector2 pixel) {
        EventSystem::PointerDown(pixel);
        EventSystem::PointerUp(pixel);
    }

    Canvas* canvas = MakeCanvas();
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ClickFocusesAndTypingEditsTheText) {
    EXPECT_FALSE(EventSystem::wantsTextInput());
    Tap(Pixel(0, 0));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(EventSystem::wantsTextInput());

    EventSystem::TextInput("Ve");
    // The line break is dropped from the text, and the rest is appended in a single change, so the
    // log holds two entries for the two calls.
    EventSystem::TextInput("ra\n");
    EXPECT_EQ(field->text(), "Vera");
    EXPECT_EQ(shown->text(), "Vera");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"Ve", "Vera"}));
    EXPECT_TRUE(ends.empty());
}

// The focus shows: a caret in the text and the field's mark, both gone with the focus.
TEST_F(InputFieldTest, TheFocusShowsACaretAndTheFocusMark) {
    Image* mark = MakeRect(*canvas, {0, 0}, {600, 100}, "mark")->gameObject().AddComponent<Image>();
    field->SetFocusMark(mark);
    EXPECT_FALSE(shown->caret());
    EXPECT_FALSE(mark->enabled());
    Tap(Pixel(0, 0));
    EXPECT_TRUE(shown->caret());
    EXPECT_TRUE(mark->enabled());
    EXPECT_TRUE(hint->enabled()) << "an empty field keeps its placeholder while typed in";
    EventSystem::TextInput("\r");
    field->Submit();
    EXPECT_FALSE(shown->caret());
    EXPECT_FALSE(mark->enabled());
}

// A tap on empty space ends the edit and logs the text once. After that, typing goes nowhere, and
// deactivating the field adds no second entry because it no longer has the focus.
TEST_F(InputFieldTest, EndEditFiresOnceWhenFocusIsLost) {
    Tap(Pixel(0, 0));
    EventSystem::TextInput("Kqzr");
    Tap(Pixel(0, 600)); // on nothing
    EXPECT_EQ(ends, std::vector<std::string>{"Kqzr"});
    EXPECT_FALSE(field->isFocused());

    Tap(Pixel(0, 700));
    EventSystem::TextInput("ignored");
    field->gameObject().SetActive(false);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(field->text(), "Kqzr");
}

// Every way out must clear both the field's focus and the EventSystem's selection, and report the
// end a single time.
TEST_F(InputFieldTest, EachWayOfLeavingEndsTheEditOnce) {
    struct LeaveCase {
        const char* name;
        void (*leave)(InputField&);
    };
    const LeaveCase cases[] = {
        {"enter", [](InputField&) { EventSystem::KeyDown(EventSystem::Key::Enter); }},
        {"escape", [](InputField&) { EventSystem::KeyDown(EventSystem::Key::Escape); }},
        {"deactivated", [](InputField& f) { f.gameObject().SetActive(false); }},
        {"disabled", [](InputField& f) { f.SetEnabled(false); }},
        {"deselected", [](InputField&) { EventSystem::SetSelected(nullptr); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The deactivated and disabled cases leave the field switched off, so both switches are
        // restored before the next case can tap it.
        field->gameObject().SetActive(true);
        field->SetEnabled(true);
        ends.clear();
        Tap(Pixel(0, 0));
        ASSERT_TRUE(field->isFocused());
        c.leave(*field);
        // A tap on nothing after the field was left would expose a second end event if the field
        // still counted as being edited.
        Tap(Pixel(0, 600));
        EXPECT_EQ(ends.size(), 1u);
        EXPECT_FALSE(field->isFocused());
        EXPECT_EQ(EventSystem::currentSelected(), nullptr);
    }
}

TEST_F(InputFieldTest, PressingTheFocusedFieldAgainKeepsTheEditGoing) {
    Tap(Pixel(0, 0));
    // 100 units right of the centre is still inside the field, whose half width is 300, so this
    // press lands on the object already selected.
    Tap(Pixel(100, 0));
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(ends.empty());
}

// Each of these characters takes three bytes in UTF-8, so removing a single byte would leave
// broken text. The third Backspace meets an empty field and logs no change, which is why two
// entries are expected for three presses.
TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    field->SetTextWithoutNotify("玩家");
    Tap(Pixel(0, 0));
    EventSystem::KeyDown(EventSystem::Key::Backspace);
    EXPECT_EQ(field->text(), "玩");
    EventSystem::KeyDown(EventSystem::Key::Backspace);
    EventSystem::KeyDown(EventSystem::Key::Backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"玩", ""}));
}

// The limit of 3 counts characters, not bytes: after "ab" there is room for one more, so the
// pasted pair is cut to its first character, giving 3 characters in 5 bytes. The "x" then finds
// the field full and raises no change event.
TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->characterLimit = 3;
    Tap(Pixel(0, 0));
    EventSystem::TextInput("ab");
    EventSystem::TextInput("玩家");
    EXPECT_EQ(field->text(), "ab玩");
    EventSystem::TextInput("x");
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab玩"}));
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    Tap(Pixel(0, 0));
    EXPECT_FALSE(field->isFocused());
    EventSystem::TextInput("x");
    EXPECT_EQ(field->text(), "");
}

// Setting the same text twice logs one change. The silent setter logs none but still updates the
// visible label, and none of the calls counts as the end of an edit.
TEST_F(InputFieldTest, SettingTheTextInCodeNotifiesOnlyChanges) {
    field->SetText("Player");
    field->SetText("Player");
    field->SetTextWithoutNotify("Marine");
    EXPECT_EQ(changes, std::vector<std::string>{"Player"});
    EXPECT_EQ(shown->text(), "Marine");
    EXPECT_TRUE(ends.empty());
}

} // namespace
