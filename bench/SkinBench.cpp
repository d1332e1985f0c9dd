#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "game/content/GameContentLoader.h"
#include "game/skins/SkinObjectPool.h"
#include "platform/scene/Engine.h"

namespace {
// One growth step of a team's model pool during play: 24 instances of the shipped model
// with the most parts, built and put away inactive.
void BM_SkinPoolGrowth(benchmark::State& state) {
    const GameContent content = LoadGameContent(std::string(THRONGS_SOURCE_DIR) + "/content");
    const auto& skins = content.skins.Skins;
    const auto model = std::find_if(skins.begin(), skins.end(), [](const Skin& s) { return s.Id == "KING"; });
    Engine engine;
    GameObject* holder = GameObject::Create("Pool team 2");
    SkinObjectPool* pool = SkinObjectPool::AddNewPool(*holder, model->Model);
    for (auto _ : state)
        pool->Reallocate();
    state.SetItemsProcessed(state.iterations() * pool->reallocationSize);
}
BENCHMARK(BM_SkinPoolGrowth)->Unit(benchmark::kMicrosecond)->Iterations(40);
} // namespace
