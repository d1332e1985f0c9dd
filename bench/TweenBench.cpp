#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// One frame of many running float tweens (endless, so the set stays the same).
void BM_TweenUpdateFloats(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<float> values(count);
    for (float& value : values) {
        Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        TweenManager::Update(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    TweenManager::KillAll();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_TweenUpdateFloats)->Arg(10000);

// The camera zoom on a busy frame: the running pair of tweens is killed and replaced.
void BM_TweenReplaceZoom(benchmark::State& state) {
    float fieldOfView = 35;
    float height = 0;
    Sequence zoom;
    float target = 40;
    for (auto _ : state) {
        zoom.Kill();
        zoom = Sequence::Create()
                   .Append(Tween::To([&] { return fieldOfView; }, [&](float v) { fieldOfView = v; }, target,
                                     0.25f))
                   .Join(Tween::To([&] { return height; }, [&](float v) { height = v; }, -target, 0.25f));
        TweenManager::Update(kFrame);
        target = target < 80 ? target + 1 : 40;
    }
    benchmark::DoNotOptimize(fieldOfView);
    TweenManager::KillAll();
}
BENCHMARK(BM_TweenReplaceZoom);

} // namespace
