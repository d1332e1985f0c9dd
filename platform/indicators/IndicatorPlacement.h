#pragma once
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

// Where a target's indicator goes for one camera view: over the target while it is in
// view, else on the edge of the safe area (inset by a margin) along the line from the safe
// area's centre toward the target, turned to point at it. Pixels, origin lower-left.
struct IndicatorPlacement {
    bool onScreen = false;
    Vector2 position;
    // Degrees about the screen's normal: 0 points up, growing counter-clockwise.
    float angle = 0;

    // `viewport` as the camera gives it (z: distance in front of the camera).
    static IndicatorPlacement For(const Vector3& viewport, const Vector2& screenSize, const Rect& safeArea,
                                  float margin);
    // The border an off-screen placement lies on: the safe area inset by the margin.
    static Rect Track(const Rect& safeArea, float margin);
};
