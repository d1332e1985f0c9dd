#pragma once
#include <string_view>

#include "platform/core/Vector2.h"

class Graphic;
class Selectable;

// Routes the pointer and the keyboard to the interface. The input layer feeds it screen
// pixels (origin lower-left, y up); a press it takes is over the interface and must not
// reach the joystick. A click is a press and a release on the same interactable control
// without a drag in between. Main thread only; one pointer (multi-touch is off).
class EventSystem {
public:
    enum class Key { Backspace, Enter, Escape };

    // True when the press hit the interface (taken: the joystick ignores it).
    static bool PointerDown(const Vector2& position);
    static void PointerMove(const Vector2& position);
    static void PointerUp(const Vector2& position);
    // The mouse wheel turned over that point: the scroll area under it scrolls, a row a notch
    // (away from the user shows what is above).
    static void Scroll(const Vector2& position, float notches);
    // Typed UTF-8 text and editing keys go to the focused field: Backspace deletes a
    // character, Enter and Escape end the edit.
    static void TextInput(std::string_view utf8);
    static void KeyDown(Key key);

    static bool IsPointerOverUIObject(const Vector2& position);
    // The topmost graphic that takes presses at that point, or null.
    static Graphic* Raycast(const Vector2& position);
    // The control holding the focus (a field being edited), or null.
    static Selectable* currentSelected();
    static void SetSelected(Selectable* selectable);
    // Whether the window should collect typed text.
    static bool wantsTextInput();

    // How far (pixels) a press travels before it becomes a drag of a scroll area.
    static inline float dragThreshold = 10;

    // Forgets presses and focus (a new engine, a test).
    static void Reset();
};
