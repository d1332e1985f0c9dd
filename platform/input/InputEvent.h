#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Vector2.h"

// One input the game reads, as it came in: from the window, the autopilot or a replay.
// Positions are screen pixels, origin at the bottom left.
struct InputEvent {
    enum class Kind : uint8_t {
        NewFrame,         // the last frame's presses and releases are forgotten
        Pointer,          // the mouse or a finger at `position`, held while `down`
        Key,              // `code`, a KeyCode, pressed (`down`) or released
        FieldKey,         // `code`, an EventSystem::Key, for the text field being edited
        Text,             // typed UTF-8 for the text field being edited
        Gamepad,          // the left stick, raw, in `position`
        Stick,            // the on-screen stick's axes set directly, in `position`
        InterfacePress,   // a press straight to the interface at `position`, the pointer left be
        InterfaceRelease, // its release
        CloseAdvert,      // a tap on the advert on screen
        Focus,            // the window gained (`down`) or lost the focus
        ScreenSize,       // the drawable surface's width and height, in `position`
        Wheel, // `code` notches of the mouse wheel (away from the user positive), the pointer at `position`
        TestersMenu, // the testers' menu opened by its access code, which is never kept
    };
    static constexpr int KindCount = static_cast<int>(Kind::TestersMenu) + 1;

    InputEvent() = default;
    explicit InputEvent(Kind kind, const Vector2& position = {0, 0}, bool down = false, int code = 0,
                        std::string text = {})
        : kind(kind), position(position), down(down), code(code), text(std::move(text)) {}

    Kind kind = Kind::NewFrame;
    Vector2 position{0, 0};
    bool down = false;
    int code = 0;
    std::string text;

    bool operator==(const InputEvent&) const = default;

    // The events, as their feeders build them.
    static InputEvent NewFrame() { return InputEvent(Kind::NewFrame); }
    static InputEvent Pointer(const Vector2& position, bool down) {
        return InputEvent(Kind::Pointer, position, down);
    }
    static InputEvent Key(int code, bool down) { return InputEvent(Kind::Key, {0, 0}, down, code); }
    static InputEvent FieldKey(int code) { return InputEvent(Kind::FieldKey, {0, 0}, false, code); }
    static InputEvent Text(std::string utf8) {
        return InputEvent(Kind::Text, {0, 0}, false, 0, std::move(utf8));
    }
    static InputEvent Gamepad(const Vector2& stick) { return InputEvent(Kind::Gamepad, stick); }
    static InputEvent Stick(const Vector2& axes) { return InputEvent(Kind::Stick, axes); }
    static InputEvent InterfacePress(const Vector2& position) {
        return InputEvent(Kind::InterfacePress, position);
    }
    static InputEvent InterfaceRelease(const Vector2& position) {
        return InputEvent(Kind::InterfaceRelease, position);
    }
    static InputEvent CloseAdvert() { return InputEvent(Kind::CloseAdvert); }
    static InputEvent Focus(bool focused) { return InputEvent(Kind::Focus, {0, 0}, focused); }
    static InputEvent Wheel(const Vector2& position, int notches) {
        return InputEvent(Kind::Wheel, position, false, notches);
    }
    static InputEvent ScreenSize(int width, int height) {
        return InputEvent(Kind::ScreenSize, {static_cast<float>(width), static_cast<float>(height)});
    }
    static InputEvent TestersMenu() { return InputEvent(Kind::TestersMenu); }
};
