#pragma once
#include <optional>

#include "platform/core/Vector2.h"

// A 2D linear map plus a translation: p' = (a·x + c·y + tx, b·x + d·y + ty). Maps a rect
// transform's own space to its parent's, and chains down to screen pixels.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine2D Scale(float s) { return {s, 0, 0, s, 0, 0}; }

    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Directions ignore the translation.
    Vector2 ApplyVector(const Vector2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // Empty when the map squashes the plane (a zero scale).
    std::optional<Affine2D> Inverse() const {
        const float det = a * d - b * c;
        if (det == 0)
            return std::nullopt;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};
