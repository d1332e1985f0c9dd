/*
 * Holds a colour as plain floats, with named constants, blending and channel-wise arithmetic that
 * can run at compile time, Lerp excepted. The operators do not clamp, so sums, differences and
 * scaled colours can leave 0..1 and carry the excess along. Alpha is treated like the other
 * channels throughout.
 */
#pragma once

// A colour as four floats, each nominally 0..1 (red, green, blue, alpha).
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    // Transparent black, as an unset colour reads.
    constexpr Color() = default;
    // Alpha defaults to opaque here, so Color(1, 0, 0) is solid red while Color() is fully
    // transparent.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 1, 0, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color gray() { return grey(); }

    // All four channels, alpha included; t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    // A t outside [0, 1] extrapolates: a channel going from 0 to 0.5 gives 1 at t = 2.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

// Channel-wise, alpha included (a tint multiplies alpha too).
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Two opaque colours differ by alpha 0, so a difference is not directly visible as a colour.
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Exact comparison without tolerance; a NaN channel makes a colour unequal even to itself.
constexpr bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}
