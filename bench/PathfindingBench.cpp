#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/content/MapTemplateLoader.h"
#include "platform/content/ContentFile.h"
#include "platform/jobs/JobSystem.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathSearch.h"
#include "platform/pathfinding/PathSeeker.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// The built-in map as the grid sees it: its buildings and the four walls just outside.
struct Downtown {
    GridGraph::Settings settings;
    std::vector<ObstacleBox> obstacles;
    std::vector<Vector3> interestPoints;

    Downtown() {
        const ContentFile file =
            ContentFile::Load(std::string(THRONGS_SOURCE_DIR) + "/content/maps/Downtown.json");
        const MapTemplate map = ReadMapTemplate(file.Root());
        settings.nodeSize = 2;
        settings.width = settings.depth = static_cast<int>(map.size / settings.nodeSize);
        for (const MapTemplate::Building& building : map.buildings)
            obstacles.push_back(
                {{building.area.x, building.area.y}, {building.area.sizeX, building.area.sizeY}, 0});
        const float offset = (map.size + map.walls.thickness) / 2;
        const float length = map.size + 2 * map.walls.thickness;
        obstacles.push_back({{0, offset}, {length, map.walls.thickness}, 0});
        obstacles.push_back({{0, -offset}, {length, map.walls.thickness}, 0});
        obstacles.push_back({{offset, 0}, {map.walls.thickness, length}, 0});
        obstacles.push_back({{-offset, 0}, {map.walls.thickness, length}, 0});
        for (const MapTemplate::Point& point : map.interestPoints)
            interestPoints.push_back({point.x, point.y, 1});
    }

    // Request i: from one interest point to the one 25 places on, as wanderers walk them
    // on the home screen, from a little off the point, where a unit stands.
    std::pair<Vector3, Vector3> Request(size_t i) const {
        const size_t count = interestPoints.size();
        const Vector3 jitter(static_cast<float>(i % 5) - 2, static_cast<float>(i % 3) - 1, -1.5f);
        return {interestPoints[i % count] + jitter, interestPoints[(i + 25) % count]};
    }
};

const Downtown& Map() {
    static const Downtown map;
    return map;
}

void BM_GridScanDowntown(benchmark::State& state) {
    GridGraph graph(Map().settings);
    for (auto _ : state) {
        graph.Scan(Map().obstacles);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GridScanDowntown)->Unit(benchmark::kMillisecond);

// One thread's path requests per second, with the search buffers reused.
void BM_PathSearchDowntown(benchmark::State& state) {
    GridGraph graph(Map().settings);
    graph.Scan(Map().obstacles);
    PathSearch search;
    Path path;
    size_t i = 0;
    long expanded = 0, waypoints = 0;
    for (auto _ : state) {
        const auto [start, end] = Map().Request(i++);
        search.Find(graph, start, end, path);
        if (path.error())
            state.SkipWithError("a request between interest points failed");
        expanded += search.expandedCount();
        waypoints += static_cast<long>(path.vectorPath.size());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cells/path"] = static_cast<double>(expanded) / static_cast<double>(state.iterations());
    state.counters["waypoints/path"] =
        static_cast<double>(waypoints) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathSearchDowntown);

// A scene with the Pathfinder on Downtown and n walkers.
struct Scene {
    Engine engine;
    Pathfinder* pathfinder;
    std::vector<PathSeeker*> walkers;
    long answered = 0;

    explicit Scene(int count) {
        pathfinder = GameObject::Create("Pathfinder")->AddComponent<Pathfinder>();
        pathfinder->graphSettings = Map().settings;
        pathfinder->obstacleSource = [] { return Map().obstacles; };
        pathfinder->Scan();
        for (int i = 0; i < count; ++i)
            walkers.push_back(GameObject::Create("walker")->AddComponent<PathSeeker>());
        engine.Frame(kFrame);
    }
    void AskAll(size_t round) {
        for (size_t i = 0; i < walkers.size(); ++i) {
            const auto [start, end] = Map().Request(round * walkers.size() + i);
            walkers[i]->StartPath(start, end, [this](Path& path) { answered += path.error() ? 0 : 1; });
        }
    }
};

// Every wanderer re-paths in the same frame, on the workers, with a budget of requests
// per frame: wall-clock time from the frame that sends the first ones out to the frame
// that has the last answer.
void BM_PathfinderBurstDowntown(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    scene.pathfinder->maxRequestsPerFrame = static_cast<int>(state.range(1));
    size_t round = 0;
    long frames = 0;
    for (auto _ : state) {
        scene.AskAll(round++);
        do {
            scene.engine.Frame(kFrame);
            ++frames;
        } while (scene.pathfinder->pendingCount() > 0);
    }
    if (scene.answered != static_cast<long>(state.iterations()) * state.range(0))
        state.SkipWithError("some requests failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["workers"] = JobSystem::WorkerCount();
}
BENCHMARK(BM_PathfinderBurstDowntown)
    ->ArgNames({"requests", "budget"})
    ->Args({100, 200})
    ->Args({1500, 200})
    ->Args({1500, 1500})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The main thread's cost of one frame that hands out n finished paths (inline jobs
// compute them beforehand, so only the handing out is timed).
void BM_PathfinderDeliverDowntown(benchmark::State& state) {
    JobSystem::SetInline(true);
    Scene scene(static_cast<int>(state.range(0)));
    scene.pathfinder->maxRequestsPerFrame = static_cast<int>(state.range(0));
    size_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.AskAll(round++);
        scene.engine.Frame(kFrame); // computes them, inline, at its end
        state.ResumeTiming();
        scene.engine.Frame(kFrame);
    }
    JobSystem::SetInline(false);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Fixed iterations: the untimed inline searches of each round take far longer.
BENCHMARK(BM_PathfinderDeliverDowntown)->Arg(1500)->Iterations(30)->Unit(benchmark::kMicrosecond);

} // namespace
