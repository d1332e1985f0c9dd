#pragma once
#include <functional>

#include "platform/input/InputEvent.h"

// Where every input the game reads comes in: the window's events, the autopilot's stick and
// presses, a replay's recorded events. Applying one sets Input, or reaches the interface or
// the advert, as the window would; a listener (the match recorder) is told of each one
// applied. An event applied in the course of another (the testers' menu opening as the
// name field's edit ends) is told after it, in the order a replay applies them. An event
// that would change nothing (the stick or screen size already there, the release of a key
// not held) is dropped. Main thread only.
class InputFeed {
public:
    static void Apply(const InputEvent& event);
    // Called after each event applied; one listener, an empty function removes it.
    static void SetListener(std::function<void(const InputEvent&)> listener);
    // What the testers' menu event does; the game sets it, an empty function removes it.
    static void SetTestersMenuOpener(std::function<void()> opener);
};
