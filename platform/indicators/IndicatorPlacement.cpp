/*
 * Places an indicator for one projected target: on the target's own point while that is in view,
 * otherwise where the line from the safe area's centre towards it meets the inset track. Nothing
 * is stored between calls.
 */
#include "platform/indicators/IndicatorPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

Rect IndicatorPlacement::Track(const Rect& safeArea, float margin) {
    const Vector2 centre = safeArea.center();
    // A margin above half the size collapses the track onto the centre instead of turning it
    // inside out.
    const float halfWidth = std::max(0.0f, safeArea.width * 0.5f - margin);
    const float halfHeight = std::max(0.0f, safeArea.height * 0.5f - margin);
    return Rect::MinMax(centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth,
                        centre.y + halfHeight);
}

IndicatorPlacement IndicatorPlacement::For(const Vector3& viewport, const Vector2& screenSize,
                                           const Rect& safeArea, float margin) {
    const Vector2 point{viewport.x * screenSize.x, viewport.y * screenSize.y};
    const bool inView =
        viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
    if (inView)
        return {true, point, 0};
    const Vector2 centre = safeArea.center();
    Vector2 toward = point - centre;
    // Behind the camera the projection is mirrored through the centre.
    if (viewport.z <= 0)
        toward = -toward;
    const Rect track = Track(safeArea, margin);
    const float halfWidth = track.width * 0.5f;
    const float halfHeight = track.height * 0.5f;
    // Without a direction both reaches would be infinite, and infinity times zero is NaN; such a
    // target points down.
    if (toward.x == 0 && toward.y == 0)
        toward = {0, -1};
    // The largest step along `toward` that stays inside the inset rectangle.
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    const float reachX = toward.x != 0 ? halfWidth / std::abs(toward.x) : unbounded;
    const float reachY = toward.y != 0 ? halfHeight / std::abs(toward.y) : unbounded;
    // The nearer side stops the line: (200, 50) with halves 100 and 50 gives reaches 0.5 and 1, so
    // the offset is (100, 25).
    const float reach = std::min(reachX, reachY);
    // Zero is up and angles grow counter-clockwise: a target to the right gives -90, wrapped to
    // 270 below.
    const float degrees = std::atan2(toward.y, toward.x) * 180 / std::numbers::pi_v<float> - 90;
    return {false, centre + toward * reach, std::fmod(degrees + 360, 360.0f)};
}
