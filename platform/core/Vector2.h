/*
 * Holds two floats as a plain value and does the vector arithmetic on them. Lengths build on the
 * squared length, and the static functions and binary operators return new values without touching
 * their arguments. Normalize and the compound operators change a vector in place.
 */
#pragma once
#include <cmath>

// A point or direction in the map plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    // Avoids the square root, so it suits comparing lengths: (3, 4) gives 25, to be held against a
    // squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length, or zero for a vector no longer than 0.00001.
    Vector2 normalized() const;
    // A vector too short to have a usable direction becomes zero here instead of keeping its
    // value.
    void Normalize() { *this = normalized(); }

    // Positive when the directions lie less than 90 degrees apart, zero when perpendicular,
    // negative beyond that.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // A t outside 0..1 extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
    // Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);

    constexpr Vector2& operator+=(const Vector2& o) { return *this = {x + o.x, y + o.y}; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = {x - o.x, y - o.y}; }
    constexpr Vector2& operator*=(float s) { return *this = {x * s, y * s}; }
    // There is no check for zero, so the caller must keep s nonzero to get finite components.
    constexpr Vector2& operator/=(float s) { return *this = {x / s, y / s}; }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Exact comparison: compare with a tolerance where that is what is meant.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return a.x == b.x && a.y == b.y;
}
// Defined through == so the two can't disagree; a vector holding a NaN therefore differs even from
// itself.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}
