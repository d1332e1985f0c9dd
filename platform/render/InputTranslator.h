#pragma once
#include "platform/core/Vector2.h"

union SDL_Event;
struct _SDL_GameController;
class Window;

// Turns SDL's events into the input feed's events: keys, the mouse (SDL turns touches into
// mouse events too, so both make the one pointer), the mouse wheel, the first gamepad's left stick.
class InputTranslator {
public:
    explicit InputTranslator(const Window& window) : _window(window) {}
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    void Handle(const SDL_Event& event);
    // Text events flow only while an input field has the focus.
    void UpdateTextInput() const;
    _SDL_GameController* gamepad() const { return _gamepad; }

private:
    Vector2 ScreenPoint(int x, int y) const;
    void SetPointer(int x, int y, bool down) const;

    const Window& _window;
    _SDL_GameController* _gamepad = nullptr;
};
