#pragma once
#include "platform/render/WindowSettings.h"

class Engine;

// Runs the engine in a window until the player closes it (the window's close, or the game
// asks the engine to quit) or the run's time is up. The display settings apply as they
// change; F11 and Alt+Enter switch full screen. The simulation steps at a fixed rate, as the headless loop
// does, as many steps as real time asks for (a stall of more than 0.1 s is not a leap in game time); the
// window draws at the display's rate, objects placed between the last two steps. Each input event reaches one
// step, the first after it. A replay gives the steps their times and input instead, at the pace they record.
// The audio device, when there is one, plays the sound service.
class WindowLoop {
public:
    explicit WindowLoop(WindowSettings settings) : _settings(std::move(settings)) {}

    // The process exit status: 0 after a clean end, 1 when no window could be opened or a
    // screenshot could not be written.
    int Run(Engine& engine);

private:
    WindowSettings _settings;
};
