/*
 * While a press that began outside the interface is held, Update turns the pointer's offset from
 * the press point into axes and publishes them to Input.
 */
#include "platform/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

void Joystick::SetAxes(const Vector2& axes) {
    _axes = {std::clamp(axes.x, -1.0f, 1.0f), std::clamp(axes.y, -1.0f, 1.0f)};
    Publish();
}

Vector2 Joystick::stickPosition() const {
    return {_base.x + _axes.x * MovementRange, _base.y + _axes.y * MovementRange};
}

void Joystick::Update() {
    const Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0) && !Input::pointerOverInterface()) {
        _tracking = true;
        _shown = true;
        _base = pointer;
    }
    // Nothing is published without a tracked press, which is why axes given to SetAxes hold.
    if (!_tracking)
        return;
    // A press lifted within the same frame starts tracking above and ends it here.
    if (!Input::GetMouseButton(0)) {
        _tracking = false;
        _shown = !HideOnRelease;
        SetAxes({0, 0});
        return;
    }
    const float dx = pointer.x - _base.x;
    const float dy = pointer.y - _base.y;
    const float length = std::hypot(dx, dy);
    const float range = std::max(MovementRange, 1.0f);
    // Beyond the range the stick stays on the rim, in the pointer's direction.
    const float scale = length > range ? 1 / length : 1 / range;
    // With a range of 100, an offset of (30, 40) gives (0.3, 0.4), and (300, 400) gives (0.6,
    // 0.8).
    SetAxes({dx * scale, dy * scale});
}

void Joystick::OnDisable() {
    _tracking = false;
    _shown = false;
    // Input would otherwise keep the last tilt.
    SetAxes({0, 0});
}

void Joystick::Publish() const {
    Input::SetVirtualAxis("Horizontal", _axes.x);
    Input::SetVirtualAxis("Vertical", _axes.y);
}
