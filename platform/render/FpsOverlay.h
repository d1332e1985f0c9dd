#pragma once

// The developer's frame-rate readout, toggled by F3: frames per second over the last half
// second, and what the last frame drew.
class FpsOverlay {
public:
    bool visible = false;

    // Real seconds the last frame took.
    void Tick(float frameSeconds);
    void Paint(int drawCalls, int instances) const;

private:
    float _accumulated = 0;
    int _frames = 0;
    float _fps = 0;
    float _milliseconds = 0;
};
