/*
 * Supplies the Vector3 operations that need a root, an arccosine or a clamp, building them on the
 * inline arithmetic of the header.
 */
#include "platform/core/Vector3.h"

#include "platform/core/Mathf.h"

namespace {
constexpr float kNormalizeThreshold = 1e-5f;
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    return length > kNormalizeThreshold ? *this / length : zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// The zero-distance test also keeps the division below defined. A negative step skips the snap to
// target and moves away from it: from x = 0 toward x = 10, a step of -2 gives x = -2.
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    if (distance == 0 || (maxDistanceDelta >= 0 && distance <= maxDistanceDelta)) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    if (vector.sqrMagnitude() <= maxLength * maxLength) {
        return vector;
    }
    return vector.normalized() * maxLength;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1, 1);
    return std::acos(cosine) * Mathf::Rad2Deg;
}
