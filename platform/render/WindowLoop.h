#pragma once
#include "platform/render/WindowSettings.h"

class Engine;

// Runs the engine's frames in a window until the player closes it (Escape or the window's
// close) or the run's time is up: events to Input, real frame time clamped to 0.1 s, the
// scene and its interface drawn, frames paced to Time::targetFrameRate when set.
class WindowLoop {
public:
    explicit WindowLoop(WindowSettings settings) : _settings(std::move(settings)) {}

    // The process exit status: 0 after a clean end, 1 when no window could be opened or a
    // screenshot could not be written.
    int Run(Engine& engine);

private:
    WindowSettings _settings;
};
