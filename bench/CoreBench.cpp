#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Quaternion.h"

namespace {

// A crowd's worth of heading turns: target from an angle, then the clamped interpolation.
void BM_CoreHeadingTurns(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Quaternion> headings(count);
    float angle = 0;
    for (auto _ : state) {
        for (Quaternion& heading : headings) {
            angle += 0.7f;
            heading = Quaternion::Lerp(heading, Quaternion::Euler(0, 0, angle), 0.2f);
        }
        benchmark::DoNotOptimize(headings.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_CoreHeadingTurns)->Arg(1500);

// Each unit's up axis, as the steering reads it every frame.
void BM_CoreRotateVectors(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Quaternion> rotations(count);
    for (size_t i = 0; i < count; ++i) {
        rotations[i] = Quaternion::Euler(0, 0, static_cast<float>(i));
    }
    std::vector<Vector3> ups(count);
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            ups[i] = rotations[i] * Vector3::up();
        }
        benchmark::DoNotOptimize(ups.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_CoreRotateVectors)->Arg(1500);

// The texts a HUD frame rewrites: the clock and a ranking row.
void BM_CoreFormatHud(benchmark::State& state) {
    int second = 0;
    for (auto _ : state) {
        second = (second + 1) % 60;
        std::string clock = Format("{0:00}:{1:00}", 1, second);
        std::string row = Format("x{0}  {1}", 120 + second, "Player");
        std::string fps = Format("{0:0.} fps", 29.97f);
        benchmark::DoNotOptimize(clock.data());
        benchmark::DoNotOptimize(row.data());
        benchmark::DoNotOptimize(fps.data());
    }
}
BENCHMARK(BM_CoreFormatHud);

} // namespace
