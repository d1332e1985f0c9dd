#pragma once

// What one engine frame advances: game time, and the real time it stood for.
struct FrameTimes {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
};
