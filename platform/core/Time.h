#pragma once

// Game time as the frame loop advances it; read everywhere, written only by the engine.
class Time {
public:
    static inline float time = 0;               // game time since start, seconds
    static inline float deltaTime = 0;          // game time of the current frame
    static inline float timeSinceLevelLoad = 0; // restarts at each scene load
    static inline float unscaledTime = 0;       // real time since start
    static inline float unscaledDeltaTime = 0;
    static inline int frameCount = 0;
    static inline int targetFrameRate = -1; // requested by the game; both loops step at its 30

    // Puts every clock back to zero (a new engine, a test).
    static void Reset() {
        time = deltaTime = timeSinceLevelLoad = unscaledTime = unscaledDeltaTime = 0;
        frameCount = 0;
        targetFrameRate = -1;
    }
};
