/*
 * One file-wide state holds the keys, the pointer, the sticks and the virtual axes; the setters
 * write it and the getters read it, with no events in between. BeginFrame has to come before a
 * frame's setters: presses and releases pile up until it clears them, and called later it would
 * wipe the new ones. Axes are not stored but summed from their sources at each read.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "platform/input/SteeringKeys.h"
#include "platform/scene/SceneServices.h"

namespace {
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);

// An edge is noted only when the held state changes, so a repeated "down" gives no second press. A
// press and release within one frame leave both edges set and held false.
struct Buttons {
    std::bitset<kKeyCount> held, pressed, released;

    void Set(size_t index, bool down) {
        if (down && !held[index])
            pressed[index] = true;
        if (!down && held[index])
            released[index] = true;
        held[index] = down;
    }
    void ClearEdges() {
        pressed.reset();
        released.reset();
    }
};

struct State {
    Buttons keys;
    Buttons pointer; // index 0 only
    Vector2 pointerPosition{0, 0};
    Vector2 lastFramePointerPosition{0, 0};
    bool overInterface = false;
    Vector2 gamepad{0, 0};
    float virtualHorizontal = 0;
    float virtualVertical = 0;
};

State state;

size_t Index(KeyCode key) {
    return static_cast<size_t>(key);
}

// Two keys for the same side count once, and opposite sides cancel to 0.
float KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) {
    const bool minus = Input::GetKey(negative) || Input::GetKey(altNegative);
    const bool plus = Input::GetKey(positive) || Input::GetKey(altPositive);
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

// A radial dead zone, rescaled so that the stick still reaches 1 at its edge.
Vector2 GamepadStick() {
    const float length = std::hypot(state.gamepad.x, state.gamepad.y);
    // This also keeps a centred stick, of length 0, from being divided by below.
    if (length <= Input::kGamepadDeadZone)
        return {0, 0};
    // A stick at (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5, and dividing by its length makes the
    // scale 0.83, so x reads 0.5. The min holds a raw corner of (1, 1) to length 1, about 0.71 on
    // each axis.
    const float scale =
        std::min(1.0f, (length - Input::kGamepadDeadZone) / (1 - Input::kGamepadDeadZone)) / length;
    return {state.gamepad.x * scale, state.gamepad.y * scale};
}

bool ValidButton(int button) {
    return button == 0;
}
} // namespace

float Input::GetAxis(std::string_view axisName) {
    float value = 0;
    if (axisName == "Horizontal")
        value = KeyAxis(KeyCode::LeftArrow, SteeringKeys::Get(SteeringKeys::Direction::Left),
                        KeyCode::RightArrow, SteeringKeys::Get(SteeringKeys::Direction::Right)) +
                GamepadStick().x + state.virtualHorizontal;
    else if (axisName == "Vertical")
        value = KeyAxis(KeyCode::DownArrow, SteeringKeys::Get(SteeringKeys::Direction::Down),
                        KeyCode::UpArrow, SteeringKeys::Get(SteeringKeys::Direction::Up)) +
                GamepadStick().y + state.virtualVertical;
    // The left arrow with a stick at 0.5 gives -0.5; the right arrow with the same stick gives
    // 1.5, held to 1.
    return std::clamp(value, -1.0f, 1.0f);
}

bool Input::GetKey(KeyCode key) {
    // The bitset's operator[] checks no range, so the key must be below KeyCode::Count. None is
    // within it and reads false, as SetKey refuses it.
    return state.keys.held[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return state.keys.pressed[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return state.keys.released[Index(key)];
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && state.pointer.held[0];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && state.pointer.pressed[0];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && state.pointer.released[0];
}
Vector2 Input::mousePosition() {
    return state.pointerPosition;
}
int Input::touchCount() {
    const Buttons& pointer = state.pointer;
    // The edges count as well as held, or a tap that began and ended between two frames would go
    // unseen.
    return pointer.held[0] || pointer.pressed[0] || pointer.released[0] ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    Touch touch;
    if (index != 0 || touchCount() == 0)
        return touch;
    touch.position = state.pointerPosition;
    const Buttons& pointer = state.pointer;
    // The press is tested first, so such a tap reads Began in its one frame and never Ended; by
    // the next frame touchCount is 0. Code that waits for Ended has to allow for that.
    if (pointer.pressed[0])
        touch.phase = Touch::Phase::Began;
    else if (pointer.released[0])
        touch.phase = Touch::Phase::Ended;
    else if (state.pointerPosition != state.lastFramePointerPosition)
        touch.phase = Touch::Phase::Moved;
    return touch;
}
bool Input::pointerOverInterface() {
    return state.overInterface;
}

void Input::BeginFrame() {
    state.keys.ClearEdges();
    state.pointer.ClearEdges();
    // Taken before the new position arrives, so that GetTouch can tell Moved from Stationary.
    state.lastFramePointerPosition = state.pointerPosition;
}

void Input::SetKey(KeyCode key, bool down) {
    // Count would index one past the last bit, and None stands for no key.
    if (key != KeyCode::None && key != KeyCode::Count)
        state.keys.Set(Index(key), down);
}

void Input::SetPointer(const Vector2& position, bool down) {
    state.pointerPosition = position;
    state.pointer.Set(0, down);
}

void Input::SetPointerOverInterface(bool over) {
    state.overInterface = over;
}
void Input::SetGamepadStick(const Vector2& stick) {
    state.gamepad = stick;
}

void Input::SetVirtualAxis(std::string_view axisName, float value) {
    if (axisName == "Horizontal")
        state.virtualHorizontal = value;
    else if (axisName == "Vertical")
        state.virtualVertical = value;
}

Vector2 Input::virtualAxes() {
    return {state.virtualHorizontal, state.virtualVertical};
}

void Input::Reset() {
    // Held keys are dropped without a release edge, so GetKeyUp does not report them. A key still
    // physically down reads as up until it is reported down again. multiTouchEnabled lies outside
    // State and is restored by itself.
    state = State{};
    multiTouchEnabled = true;
}

namespace {
// A launch and every scene load start with nothing pressed.
[[maybe_unused]] const bool registered =
    SceneServices::Register({.atLaunch = &Input::Reset, .atSceneLoad = &Input::Reset});
} // namespace
