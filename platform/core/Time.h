#pragma once

// Game time as the frame loop advances it; read everywhere, written only by the engine.
// The game clock restarts with every scene load, as at launch: a match never sees the
// float sums of the matches before it (a float's rounding at 200 s is not that at 0 s).
class Time {
public:
    static inline float time = 0;               // game time since the scene was loaded, seconds
    static inline float deltaTime = 0;          // game time of the current frame
    static inline float timeSinceLevelLoad = 0; // restarts at each scene load
    static inline float runTime = 0;            // game time since the run began, across loads
    static inline float unscaledTime = 0;       // real time since start
    static inline float unscaledDeltaTime = 0;
    static inline int frameCount = 0;
    static inline int targetFrameRate = -1; // requested by the game; both loops step at its 30
    // The window's drawing: real seconds between its last two drawings, and the simulation
    // steps it ran a real second over the last half second; 0 where nothing draws.
    static inline float drawDeltaTime = 0;
    static inline float stepsPerSecond = 0;

    // Puts every clock back to zero (a new engine, a test).
    static void Reset() {
        time = deltaTime = timeSinceLevelLoad = runTime = unscaledTime = unscaledDeltaTime = 0;
        drawDeltaTime = stepsPerSecond = 0;
        frameCount = 0;
        targetFrameRate = -1;
    }
};
