#pragma once
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

// The on-screen stick. It floats: its base appears where the pointer goes down outside the
// interface, the stick follows the pointer up to MovementRange pixels from the base, and
// the offset gives the "Horizontal" and "Vertical" axes in -1..1 (published to Input, where
// keys and gamepad add to them). Tests and the autopilot drive it with SetAxes.
class Joystick final : public Component {
public:
    float MovementRange = 100; // screen pixels from the base to the stick at full tilt
    bool HideOnRelease = true; // hide base and stick when the pointer is lifted

    // Sets the axes directly (each clamped to -1..1); they hold until the pointer takes over
    // or the next call.
    void SetAxes(const Vector2& axes);
    Vector2 axes() const { return _axes; }

    // What the renderer draws: whether the stick shows, where its base and stick are.
    bool IsShown() const { return _shown; }
    Vector2 basePosition() const { return _base; }
    Vector2 stickPosition() const;

    // Before everything that reads the axes in the same frame.
    int ExecutionOrder() const override { return -1000; }

private:
    void Update() override;
    void OnDisable() override;
    void Publish() const;

    Vector2 _axes{0, 0};
    Vector2 _base{0, 0};
    bool _tracking = false;
    bool _shown = false;
};
