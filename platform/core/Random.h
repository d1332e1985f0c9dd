#pragma once
#include "platform/core/Vector2.h"
#include <cstdint>
#include <utility>
#include <vector>

// The game's one random generator (xoshiro128**, seeded through splitmix32). It is ours
// rather than a standard distribution so that a seed gives the same match on every
// machine and library version. Unseeded, it starts from the clock; InitState makes every
// later draw reproducible. Main thread only.
class Random {
public:
    static void InitState(uint32_t seed);
    // The seed of the index-th of a run's scenes (from 1): the run's seed itself for the
    // first, a hash of both after, so that each scene has a seed of its own to report.
    static uint32_t DeriveSeed(uint32_t seed, uint32_t index);

    // An integer in [min, max): max is never returned, and Range(a, a) is a. With
    // min > max the ends keep their roles: min is included, max excluded, so
    // Range(5, 2) gives 3, 4 or 5.
    static int Range(int min, int max);
    // A float between min and max, both included, in either order.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
    // A point inside the unit circle (its edge included), uniformly spread.
    static Vector2 InsideUnitCircle();

    // Fisher–Yates: each position, from the first, swaps with one drawn from itself to
    // the last.
    template <class T> static void Shuffle(std::vector<T>& items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count - 1; ++i)
            std::swap(items[i], items[Range(i, count)]);
    }

private:
    static uint32_t NextBits();
    // Uniform in [0, bound) without modulo bias; bound > 0.
    static uint32_t Below(uint32_t bound);
};
