#pragma once

// The developer's frame-rate readout, toggled by F3: drawings and simulation steps per second
// over the last half second, and what the last drawing drew.
class FpsOverlay {
public:
    bool visible = false;

    // Real seconds the last drawing took, and the steps run before it.
    void Tick(float frameSeconds, int steps);
    void Paint(int drawCalls, int instances) const;
    float StepRate() const { return _stepRate; }

private:
    float _accumulated = 0;
    int _frames = 0;
    int _steps = 0;
    float _fps = 0;
    float _stepRate = 0;
    float _milliseconds = 0;
};
