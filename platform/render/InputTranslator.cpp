/*
 * Turns SDL events, one at a time, into InputFeed events that are applied at once, with positions
 * and stick values flipped so that y grows upward. Key presses go one of two ways: to the
 * interface as editing keys while a field wants text, otherwise to the game as key codes.
 * UpdateTextInput switches SDL's text events on and off by that same wish, so it has to be called
 * again whenever the focus may have changed. The one thing kept between events is the open
 * gamepad.
 */
#include "platform/render/InputTranslator.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Window.h"
#include "platform/ui/EventSystem.h"

namespace {
// The letters in alphabetical order.
constexpr KeyCode kLetters[] = {KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D, KeyCode::E, KeyCode::F,
                                KeyCode::G, KeyCode::H, KeyCode::I, KeyCode::J, KeyCode::K, KeyCode::L,
                                KeyCode::M, KeyCode::N, KeyCode::O, KeyCode::P, KeyCode::Q, KeyCode::R,
                                KeyCode::S, KeyCode::T, KeyCode::U, KeyCode::V, KeyCode::W, KeyCode::X,
                                KeyCode::Y, KeyCode::Z};

KeyCode ToKeyCode(SDL_Keycode key) {
    // SDL's letter codes are consecutive, as in ASCII: SDLK_c minus SDLK_a is 2, which picks
    // KeyCode::C. The table has to stay in alphabetical order for this.
    if (key >= SDLK_a && key <= SDLK_z)
        return kLetters[key - SDLK_a];
    switch (key) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_F3:
        return KeyCode::F3;
    default:
        return KeyCode::None;
    }
}

void SendFieldKey(EventSystem::Key key) {
    InputFeed::Apply(InputEvent::FieldKey(static_cast<int>(key)));
}

// Keys the focused input field reacts to.
void SendFieldKey(SDL_Keycode key) {
    // Other keys send nothing from here; the characters typed arrive as text events.
    if (key == SDLK_BACKSPACE)
        SendFieldKey(EventSystem::Key::Backspace);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        SendFieldKey(EventSystem::Key::Enter);
    else if (key == SDLK_ESCAPE)
        SendFieldKey(EventSystem::Key::Escape);
}

void SendStick(const Vector2& stick) {
    InputFeed::Apply(InputEvent::Gamepad(stick));
}

// The lowest Sint16 is -32768, so a full push that way comes out a hair below -1.
float StickAxis(Sint16 value) {
    return static_cast<float>(value) / 32767.0f;
}
} // namespace

InputTranslator::~InputTranslator() {
    if (_gamepad)
        SDL_GameControllerClose(_gamepad);
}

void InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Only the press is diverted. A release still goes on to the game, so a key held down
        // while a field takes the focus does not stay pressed there.
        if (event.type == SDL_KEYDOWN && EventSystem::wantsTextInput()) {
            SendFieldKey(event.key.keysym.sym); // typing into a field steers nothing
            break;
        }
        // Auto-repeat is dropped, so a held key makes one press and one release.
        if (const KeyCode code = ToKeyCode(event.key.keysym.sym); !event.key.repeat && code != KeyCode::None)
            InputFeed::Apply(InputEvent::Key(static_cast<int>(code), event.type == SDL_KEYDOWN));
        break;
    case SDL_TEXTINPUT:
        InputFeed::Apply(InputEvent::Text(event.text.text));
        break;
    case SDL_MOUSEMOTION:
        // A motion event changes only the position, so the button state is taken over from Input.
        SetPointer(event.motion.x, event.motion.y, Input::GetMouseButton(0));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            SetPointer(event.button.x, event.button.y, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The position is asked of SDL separately, so that the notches can be sent together with
        // the place they apply to.
        SDL_GetMouseState(&x, &y);
        // A flipped wheel reports the opposite sign and is turned back: -2 counts as 2. Purely
        // sideways scrolling leaves 0 and sends nothing.
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (notches != 0)
            InputFeed::Apply(InputEvent::Wheel(ScreenPoint(x, y), notches));
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // Here the event carries a device index, which is what opening needs; on removal it
        // carries an instance id, hence the lookup there. If opening fails the pointer stays null,
        // and the next device added gets its turn.
        if (!_gamepad)
            _gamepad = SDL_GameControllerOpen(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (_gamepad &&
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_gamepad)) == event.cdevice.which) {
            SDL_GameControllerClose(_gamepad);
            _gamepad = nullptr;
            // A pad that is gone sends no more axis events, so without this the last tilt would go
            // on steering.
            SendStick({0, 0});
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START)
            InputFeed::Apply(InputEvent::Key(static_cast<int>(KeyCode::GamepadStart),
                                             event.type == SDL_CONTROLLERBUTTONDOWN));
        break;
    case SDL_CONTROLLERAXISMOTION:
        // The event names one axis, but the feed takes the whole stick, so both are read from the
        // pad.
        if (_gamepad) {
            // SDL's stick y grows downward; ours grows up.
            SendStick({StickAxis(SDL_GameControllerGetAxis(_gamepad, SDL_CONTROLLER_AXIS_LEFTX)),
                       -StickAxis(SDL_GameControllerGetAxis(_gamepad, SDL_CONTROLLER_AXIS_LEFTY))});
        }
        break;
    default:
        break;
    }
}

// Window points, y down, to screen pixels, y up.
Vector2 InputTranslator::ScreenPoint(int x, int y) const {
    const float scale = _window.pixelScale();
    const float height = static_cast<float>(_window.drawableHeight());
    // At a scale of 2 and a drawable height of 1200, the window point (100, 50) becomes (200,
    // 1100).
    return {static_cast<float>(x) * scale, height - static_cast<float>(y) * scale};
}

void InputTranslator::SetPointer(int x, int y, bool down) const {
    InputFeed::Apply(InputEvent::Pointer(ScreenPoint(x, y), down));
}

void InputTranslator::UpdateTextInput() const {
    const bool wanted = EventSystem::wantsTextInput();
    // Compared with SDL's own state, so that start and stop are called only on a change, even if
    // this runs every frame.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}
