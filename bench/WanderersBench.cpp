#include <benchmark/benchmark.h>

#include "bench/CrowdControllers.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/MinionAgent.h"
#include "game/content/MapTemplateLoader.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/FollowTarget.h"
#include "game/maps/MapBuilder.h"
#include "game/maps/MapInfo.h"
#include "game/scene/MatchWiring.h"
#include "game/scene/UnitTemplates.h"
#include "game/skins/InventoryManager.h"
#include "game/spawn/SpawnManager.h"
#include "platform/content/ContentFile.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/SceneObstacles.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

// The home screen of the built-in map with every minion the map holds out walking: the
// spawner populates it as at start-up, then its whole pool is placed on interest points.
namespace {
constexpr float kFrame = 1.0f / 30.0f;
// Every wanderer has had its first path by then, and many have walked a street or two.
constexpr int kWarmUpFrames = 150;

using Clock = std::chrono::steady_clock;

class WanderingMap {
public:
    WanderingMap() {
        Prefs::DeleteAll();
        Random::InitState(2024);
        const ContentFile file =
            ContentFile::Load(std::string(THRONGS_SOURCE_DIR) + "/content/maps/Downtown.json");
        const MapTemplate map = ReadMapTemplate(file.Root());
        {
            Engine::BuildScope scope(_engine);
            GameObject* rig = GameObject::Create("CameraRig");
            rig->AddComponent<FollowTarget>();
            GameObject* camera = GameObject::Create("Main Camera", &rig->transform());
            camera->SetTag(Tag::MainCamera);
            camera->AddComponent<Camera>();
            CrowdControllers::Create();
            auto* pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
            pathfinder->obstacleSource = SceneObstacles::Tagged(GameTag::Obstacle);
            pathfinder->graphSettings.nodeSize = 2;
            pathfinder->graphSettings.width = pathfinder->graphSettings.depth =
                static_cast<int>(map.size / 2);
            MapInfo& mapInfo = MapBuilder::Build(map);
            auto* spawner = GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
            MatchWiring::ConnectSpawner(*spawner);
            const auto bodies = std::make_shared<Material>();
            spawner->references.MapInfo = &mapInfo;
            spawner->references.MinionTemplate = UnitTemplates::Minion(bodies);
            spawner->references.LeaderTemplate = UnitTemplates::Leader(bodies);
            spawner->references.CamParent = rig;
            _content = &mapInfo;
        }
        _engine.Frame(kFrame); // the start-up routine populates the map
        SpawnManager& spawner = SpawnManager::Get();
        while (spawner.SpawnAtPosition(spawner.GetRandomPosition()))
            ;
        for (int frame = 0; frame < kWarmUpFrames; ++frame)
            _engine.Frame(kFrame);
        for (MinionAgent* agent : _content->MinionContent->GetComponentsInChildren<MinionAgent>())
            if (agent->GetComponent<MinionBase>()->GetTeamID() == TeamId::Neutral)
                _wanderers.push_back(agent);
    }
    ~WanderingMap() {
        _engine.Shutdown();
        Physics::Reset();
    }

    int Walking() const {
        int walking = 0;
        for (const MinionAgent* agent : _wanderers)
            if (agent->GetComponent<Rigidbody>()->velocity().sqrMagnitude() > 0)
                ++walking;
        return walking;
    }

    Engine _engine;
    MapInfo* _content = nullptr;
    std::vector<MinionAgent*> _wanderers;
};

void Report(benchmark::State& state, const WanderingMap& map) {
    state.counters["wanderers"] = static_cast<double>(map._wanderers.size());
    state.counters["walking"] = map.Walking();
}

// A whole engine frame on the home screen: physics step, wanderers, path answers.
void BM_WanderersEngineFrame(benchmark::State& state) {
    WanderingMap map;
    for (auto _ : state)
        map._engine.Frame(kFrame);
    Report(state, map);
}
BENCHMARK(BM_WanderersEngineFrame)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The physics step alone, in the same world, for scale: the frame's largest share.
void BM_WanderersPhysicsStep(benchmark::State& state) {
    WanderingMap map;
    for (auto _ : state) {
        map._engine.Frame(kFrame);
        const Clock::time_point start = Clock::now();
        Physics::Simulate(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    Report(state, map);
}
BENCHMARK(BM_WanderersPhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

// The walking pass alone, as the crowd controller runs it after the physics step; the
// rest of each frame runs untimed. Walking twice in a frame only re-aims at the same
// waypoints.
void BM_WanderersWalkPass(benchmark::State& state) {
    WanderingMap map;
    for (auto _ : state) {
        map._engine.Frame(kFrame);
        const Clock::time_point start = Clock::now();
        for (MinionAgent* agent : map._wanderers)
            agent->UpdateVelocity();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    Report(state, map);
}
BENCHMARK(BM_WanderersWalkPass)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
