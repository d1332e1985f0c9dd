#pragma once
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the window.
struct WindowSettings {
    struct Capture {
        float seconds = 0; // game time
        std::string path;  // PNG file
    };

    int width = 540; // window points
    int height = 960;
    std::vector<Capture> screenshots;
    std::optional<float> quitAfter; // game seconds
    bool printFps = false;          // the average frame rate on standard output at the end
    // Every frame steps the game by exactly this, whatever real time passed: a seeded run
    // then replays the headless one, for screenshot tests. Empty: real time.
    std::optional<float> fixedFrameTime;
};
