/*
 * Does the scalar maths that the header leaves out of line. The int roundings work in two steps: a
 * whole-number float first, then SaturatingToInt, which makes the cast defined for any input. The
 * angle helpers form a chain, with LerpAngle scaling what DeltaAngle gets from Repeat. Nothing
 * here keeps state.
 */
#include "platform/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T> T ListMin(std::initializer_list<T> values) {
    // std::min on an empty list is undefined, so the size is tested first.
    return values.size() == 0 ? T{} : std::min(values);
}

template <class T> T ListMax(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}

} // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return ListMin(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return ListMin(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return ListMax(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return ListMax(values);
}

bool Mathf::Approximately(float a, float b) {
    // The comparison is strict, so the Epsilon term is what lets 0 equal 0.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

// Written out rather than std::nearbyint so the result never depends on the FPU's
// rounding mode. x - floor(x) is exact for floats, so the half test is exact too.
float Mathf::Round(float f) {
    if (!std::isfinite(f)) {
        return f;
    }
    const float below = std::floor(f);
    const float fraction = f - below;
    if (fraction > 0.5f) {
        return below + 1;
    }
    if (fraction < 0.5f) {
        return below;
    }
    // fmod keeps the sign: for -2.5, below is -3 and the remainder -1, so the result is -2.
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

int Mathf::RoundToInt(float f) {
    return SaturatingToInt(Round(f));
}
int Mathf::FloorToInt(float f) {
    return SaturatingToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturatingToInt(std::ceil(f));
}

// A float out of the int range converts with undefined behaviour; saturate instead.
int Mathf::SaturatingToInt(float integral) {
    // NaN fails both range tests below and would reach the cast.
    if (std::isnan(integral)) {
        return 0;
    }
    constexpr float limit = 2147483648.0f; // 2^31, exactly representable
    if (integral >= limit) {
        return std::numeric_limits<int>::max();
    }
    // Strict, unlike the upper test: -2^31 fits an int, 2^31 does not.
    if (integral < -limit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(integral);
}

float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Tan(float radians) {
    return std::tan(radians);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}

float Mathf::Repeat(float t, float length) {
    // floor lifts negatives too: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches rounding
    // error.
    return Clamp(t - std::floor(t / length) * length, 0, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2);
    return length - Abs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180) {
        delta -= 360;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::SmoothStep(float from, float to, float t) {
    const float s = Clamp01(t);
    const float eased = s * s * (3 - 2 * s);
    return from + (to - from) * eased;
}
