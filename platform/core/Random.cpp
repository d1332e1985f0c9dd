#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

using State = std::array<uint32_t, 4>;

uint32_t SplitMix32(uint32_t& x) {
    uint32_t z = (x += 0x9e3779b9u);
    z = (z ^ (z >> 16)) * 0x85ebca6bu;
    z = (z ^ (z >> 13)) * 0xc2b2ae35u;
    return z ^ (z >> 16);
}

// splitmix never gives four zero words in a row, the one state xoshiro cannot leave.
State StateFromSeed(uint32_t seed) {
    State state;
    for (uint32_t& word : state)
        word = SplitMix32(seed);
    return state;
}

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

State& CurrentState() {
    static State state = StateFromSeed(ClockSeed());
    return state;
}

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

} // namespace

void Random::InitState(uint32_t seed) {
    CurrentState() = StateFromSeed(seed);
}

uint32_t Random::DeriveSeed(uint32_t seed, uint32_t index) {
    if (index <= 1)
        return seed;
    uint32_t mixed = SplitMix32(seed) ^ index;
    return SplitMix32(mixed);
}

uint32_t Random::NextBits() {
    State& s = CurrentState();
    const uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

uint32_t Random::Below(uint32_t bound) {
    // Draws under `threshold` would make the low values more likely; 2^32 mod bound of them.
    const uint32_t threshold = (0u - bound) % bound;
    uint32_t bits = NextBits();
    while (bits < threshold)
        bits = NextBits();
    return bits % bound;
}

int Random::Range(int min, int max) {
    if (min == max)
        return min;
    // The span is computed in 64 bits: Range(INT_MIN, INT_MAX) does not fit an int.
    const int64_t span = static_cast<int64_t>(max) - min;
    const int64_t step = Below(static_cast<uint32_t>(span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Value() {
    // 24 bits is a float's precision: every one of these values is exact, 0 and 1 included.
    constexpr float scale = 1.0f / 16777215.0f;
    return static_cast<float>(NextBits() >> 8) * scale;
}

float Random::Range(float min, float max) {
    const float t = Value();
    if (t == 1.0f)
        return max;
    // Weighted rather than min + (max - min) * t: max - min can overflow. Rounding could
    // still step a hair past an end, and the ends are promised.
    return std::clamp(min * (1.0f - t) + max * t, std::min(min, max), std::max(min, max));
}

Vector2 Random::InsideUnitCircle() {
    // Rejection keeps the spread uniform; about 1.27 tries on average.
    while (true) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
            return Vector2(x, y);
    }
}
