#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"

namespace {
class Spinner final : public Component {
public:
    float angle = 0;

private:
    void Update() override { angle += 1.0f; }
};

// Per-frame engine overhead: 10 000 objects, each with one component that updates.
void BM_EngineFrame10kObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i)
        GameObject::Create("spinner")->AddComponent<Spinner>();
    engine.Frame(1.0f / 30.0f); // Start hooks
    for (auto _ : state)
        engine.Frame(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_EngineFrame10kObjects)->Unit(benchmark::kMicrosecond);
} // namespace
