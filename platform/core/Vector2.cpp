/*
 * Holds the Vector2 operations that need a length, a clamp or an angle. Lengths too small to give
 * a direction are handled before each division, and SignedAngle only adds a sign to what Angle
 * returns.
 */
#include "platform/core/Vector2.h"

#include "platform/core/Mathf.h"

namespace {
constexpr float kNormalizeThreshold = 1e-5f;
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > kNormalizeThreshold ? *this / length : zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float distance = delta.magnitude();
    // The zero test prevents a division by zero below. A negative step skips the shortcut and
    // moves away from target.
    if (distance == 0 || (maxDistanceDelta >= 0 && distance <= maxDistanceDelta)) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
    // Comparing squares spares short vectors the square root.
    if (vector.sqrMagnitude() <= maxLength * maxLength) {
        return vector;
    }
    return vector.normalized() * maxLength;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0;
    }
    // Rounding can push the ratio just past 1, where acos gives NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1, 1);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // From (1, 0) to (0, 1) this is 1, giving +90; opposite vectors give 0, which Sign turns into
    // +180.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}
