#pragma once
#include <string_view>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

// What the player does with keys, pointer and gamepad, as of the current frame. Mouse and
// touch are one pointer (button 0). The window loop feeds it between frames; tests and the
// autopilot feed it the same way. Positions are screen pixels, origin at the bottom left.
// Main thread only.
class Input {
public:
    // "Horizontal" and "Vertical", each in -1..1: the arrow keys and WASD, the gamepad's left
    // stick and the on-screen joystick added up and clamped. Any other name reads 0.
    static float GetAxis(std::string_view axisName);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key); // pressed since the last frame
    static bool GetKeyUp(KeyCode key);   // released since the last frame

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // 1 while the pointer is down, and in the frame it was lifted (its touch has ended);
    // else 0.
    static int touchCount();
    // The touch at index (0 only, as touchCount says). A press lifted again before the frame
    // still reads Began, so that a quick tap is seen.
    static Touch GetTouch(int index);
    // Whether the pointer is over an interface element, as the interface answered this frame.
    static bool pointerOverInterface();

    // Multi-touch is off when the game asks; one pointer is all we track either way.
    static inline bool multiTouchEnabled = true;

    // Feeding, once per frame before the updates: BeginFrame forgets the last frame's presses
    // and releases, then the setters report what happened since.
    static void BeginFrame();
    static void SetKey(KeyCode key, bool down);
    static void SetPointer(const Vector2& position, bool down);
    static void SetPointerOverInterface(bool over);
    // Raw stick, y up; a small dead zone is applied when it is read.
    static void SetGamepadStick(const Vector2& stick);
    // An axis of an on-screen control (the joystick), added to keys and gamepad.
    static void SetVirtualAxis(std::string_view axisName, float value);
    // The on-screen control's axes as last set, "Horizontal" in x.
    static Vector2 virtualAxes();
    // Everything released and centred (a new run, a test).
    static void Reset();

    static constexpr float kGamepadDeadZone = 0.2f;
};
