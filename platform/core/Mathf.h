#pragma once
#include <initializer_list>
#include <limits>
#include <type_traits>

// Scalar helpers with the engine's conventions: Lerp clamps t, rounding sends halves to
// the even neighbour, Sign(0) is 1, angles are in degrees.
class Mathf {
    template <class... T>
    using Number = std::enable_if_t<(std::is_arithmetic_v<T> && ...),
                                    std::conditional_t<(std::is_integral_v<T> && ...), int, float>>;

public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180;
    static constexpr float Rad2Deg = 180 / PI;
    // The smallest positive float, for "not exactly zero" tests.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0 ? -f : f; }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    // Min, Max and Clamp work in int when every argument is an integer and in float
    // otherwise, so Clamp(speed, 0, 1) means the float one.
    template <class A, class B> static constexpr Number<A, B> Min(A a, B b) {
        return static_cast<Number<A, B>>(a) < static_cast<Number<A, B>>(b) ? a : b;
    }
    template <class A, class B> static constexpr Number<A, B> Max(A a, B b) {
        return static_cast<Number<A, B>>(a) > static_cast<Number<A, B>>(b) ? a : b;
    }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    template <class V, class L, class H> static constexpr Number<V, L, H> Clamp(V value, L min, H max) {
        using N = Number<V, L, H>;
        const N v = static_cast<N>(value);
        const N low = static_cast<N>(min);
        const N high = static_cast<N>(max);
        return v < low ? low : (v > high ? high : v);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    // Equal within a relative 1e-6, or within a few smallest floats near zero.
    static bool Approximately(float a, float b);

    // Nearest integer; halves go to the even neighbour (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static float Round(float f);
    // The integer casts saturate at the int range, and NaN gives 0.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static constexpr float Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }
    // a + b held at the int range: stored counters stop at their limit instead of wrapping.
    static constexpr int SaturatingAdd(int a, int b) {
        const long long sum = static_cast<long long>(a) + b;
        const long long low = std::numeric_limits<int>::min();
        const long long high = std::numeric_limits<int>::max();
        return static_cast<int>(sum < low ? low : (sum > high ? high : sum));
    }

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Atan2(float y, float x);

    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // The shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp along the shorter way round, in degrees.
    static float LerpAngle(float a, float b, float t);
    // Eased interpolation (zero slope at both ends), t clamped.
    static float SmoothStep(float from, float to, float t);

private:
    static int SaturatingToInt(float integral);
};
