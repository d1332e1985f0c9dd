#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FrameTimes.h"
#include "platform/render/WindowPlacement.h"

class DevUi;

// What the command line asks of the window.
struct WindowSettings {
    struct Capture {
        float seconds = 0; // game time
        std::string path;  // PNG file
    };

    float stepSeconds = 1.0f / 30; // the simulation's fixed step, as the headless loop's
    WindowPlacement placement;     // the window's size (points) and position as it opens
    bool keepPlacement = false;    // store where it stands as it closes, for the next run
    std::vector<Capture> screenshots;
    std::optional<float> quitAfter; // game seconds
    bool printFps = false;          // the average frame rate on standard output at the end
    bool sound = true;              // open the audio device (runs that play nothing do not)
    // Every drawing steps the game once by exactly this, whatever real time passed, and shows
    // that step as it is: for screenshot tests on machines too slow for real time. Empty:
    // steps of stepSeconds at real pace.
    std::optional<float> fixedFrameTime;
    // A replay in place of the player: each frame takes its times and its input from it, at
    // the real pace they record, and the window's own events only close it or show the
    // frame rate. The window closes when it gives no more frames.
    std::function<std::optional<FrameTimes>()> replay;
    // Developer panels drawn over the scene each frame (the map editor's), with the font
    // scaled down to this share of the game's type.
    std::function<void(DevUi&)> devUi;
    float devUiFontScale = 0.4f;
    // After each drawing, before it is shown, with the drawable's size in pixels.
    std::function<void(int width, int height)> afterDraw;
};
