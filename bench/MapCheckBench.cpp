#include <benchmark/benchmark.h>

#include <cmath>

#include "game/content/MapTemplateCheck.h"

namespace {

// A map of the largest size planted with n trees on a regular grid and as many interest
// points between them: the check's time a tree stays flat as n grows.
MapTemplate Orchard(int n) {
    MapTemplate map;
    map.size = 4000;
    map.spawners = {{0, 1990, DIRECTION::TOP}};
    map.botSpawns = {{0, 0, 10}};
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const float step = 3900.0f / static_cast<float>(side);
    for (int i = 0; i < n; ++i) {
        const float x = -1950 + step * static_cast<float>(i % side);
        const float y = -1950 + step * static_cast<float>(i / side);
        map.trees.push_back({{x, y, 2, 2}, 3});
        map.interestPoints.push_back({x + step / 2, y + step / 2});
    }
    return map;
}

void BM_CheckMapTemplate(benchmark::State& state) {
    const MapTemplate map = Orchard(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckMapTemplate(map));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckMapTemplate)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

} // namespace
