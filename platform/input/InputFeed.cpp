/*
 * Each event passes through Apply, which drops it if ChangesNothing says so, hands it to Dispatch
 * and then tells the listener. Dispatch turns it into calls on Input, the interface, the advert,
 * the engine or the screen. Those calls may apply further events before they return, so `applying`
 * counts the depth and `toldLater` keeps the inner events until the outermost is done.
 */
#include "platform/input/InputFeed.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {
std::function<void(const InputEvent&)> listener;
std::function<void()> testersMenuOpener;
int applying = 0;                  // events being applied, one inside another
std::vector<InputEvent> toldLater; // applied inside another, told once it is

// The interface sees the pointer first: a press it takes never reaches the joystick, and
// a press while an advert shows closes it and goes no further.
void RoutePointer(const Vector2& position, bool down) {
    // Read before SetPointer below overwrites it; press, release and move are told apart by
    // comparing it with `down`.
    const bool wasDown = Input::GetMouseButton(0);
    if (down && !wasDown && PublisherSdk::CurrentAdvert()) {
        PublisherSdk::CloseAdvert();
        // Input still has the pointer up, so the lift that follows reaches the interface as a
        // move, not as a release.
        return;
    }
    if (down && !wasDown)
        Input::SetPointerOverInterface(EventSystem::PointerDown(position));
    else if (!down && wasDown)
        EventSystem::PointerUp(position);
    else
        EventSystem::PointerMove(position);
    // This comes last, so interface handlers run by the calls above still read the earlier pointer
    // state from Input.
    Input::SetPointer(position, down);
}

// Events dropped here never reach the listener either. With the virtual axes at (0.5, 0), another
// Stick event of (0.5, 0) is dropped. A repeated press of a held key is let through, though Input
// notes no new edge for it.
bool ChangesNothing(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Stick)
        return event.position == Input::virtualAxes();
    if (event.kind == InputEvent::Kind::ScreenSize)
        return event.position ==
               Vector2{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    // The window sends the releases of keys it typed into a field, whose presses it kept.
    if (event.kind == InputEvent::Kind::Key)
        return !event.down && !Input::GetKey(static_cast<KeyCode>(event.code));
    return false;
}

void Dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::NewFrame:
        Input::BeginFrame();
        break;
    case Kind::Pointer:
        RoutePointer(event.position, event.down);
        break;
    case Kind::Key:
        Input::SetKey(static_cast<KeyCode>(event.code), event.down);
        break;
    case Kind::FieldKey:
        EventSystem::KeyDown(static_cast<EventSystem::Key>(event.code));
        break;
    case Kind::Text:
        EventSystem::TextInput(event.text);
        break;
    case Kind::Gamepad:
        Input::SetGamepadStick(event.position);
        break;
    case Kind::Stick:
        Input::SetVirtualAxis("Horizontal", event.position.x);
        Input::SetVirtualAxis("Vertical", event.position.y);
        break;
    case Kind::InterfacePress:
        // This skips RoutePointer, and with it the advert check and the update of Input's pointer.
        EventSystem::PointerDown(event.position);
        break;
    case Kind::InterfaceRelease:
        EventSystem::PointerUp(event.position);
        break;
    case Kind::CloseAdvert:
        PublisherSdk::CloseAdvert();
        break;
    case Kind::Focus:
        Engine::Current().SendApplicationFocus(event.down);
        break;
    case Kind::ScreenSize:
        Screen::SetResolution(static_cast<int>(event.position.x), static_cast<int>(event.position.y));
        break;
    case Kind::Wheel:
        EventSystem::Scroll(event.position, static_cast<float>(event.code));
        break;
    case Kind::TestersMenu:
        if (testersMenuOpener)
            testersMenuOpener();
        break;
    }
}
} // namespace

void InputFeed::Apply(const InputEvent& event) {
    if (ChangesNothing(event))
        return;
    // If applying A applies B on the way, B comes out of its own Dispatch with the count at 1 and
    // is queued; A then reaches 0 and the listener hears A, B. Inner events queue as they finish:
    // had B applied C in turn, the order would be A, C, B.
    ++applying;
    Dispatch(event);
    --applying;
    if (applying > 0) {
        toldLater.push_back(event);
        return;
    }
    std::vector<InputEvent> told{event};
    told.insert(told.end(), toldLater.begin(), toldLater.end());
    // The queue is emptied before the listener runs, so an event the listener itself applies
    // starts with an empty one and cannot tell these again.
    toldLater.clear();
    if (listener)
        for (const InputEvent& each : told)
            listener(each);
}

void InputFeed::SetListener(std::function<void(const InputEvent&)> newListener) {
    listener = std::move(newListener);
}

void InputFeed::SetTestersMenuOpener(std::function<void()> opener) {
    testersMenuOpener = std::move(opener);
}
