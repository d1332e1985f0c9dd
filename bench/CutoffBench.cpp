#include "game/crowd/CrowdChain.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/crowd/MinionsJob.h"
#include "game/scene/UnitTemplates.h"
#include "game/skins/InventoryManager.h"
#include "platform/core/Random.h"
#include "platform/jobs/JobSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include <benchmark/benchmark.h>

#include "bench/CrowdControllers.h"
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int teamSize = 1500;

// Arg 0: a packed crowd, a disc of radius 25 round its leader at the origin.
// Arg 1: the same crowd strung out along a street 400 long and 12 wide.
std::vector<Vector2> Crowd(int64_t layout) {
    std::mt19937 generator(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Vector2> positions;
    for (int i = 0; i < teamSize; ++i) {
        if (layout == 0) {
            const float radius = 25 * std::sqrt(unit(generator));
            const float angle = 6.2831853f * unit(generator);
            positions.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        } else {
            positions.push_back({400 * unit(generator), -6 + 12 * unit(generator)});
        }
    }
    return positions;
}

// What the registry's member record holds for the check.
struct Record {
    Vector2 position;
    bool isVictim = false;
    bool isTreated = false;
};

void SetLinkCounters(benchmark::State& state, const MinionsJob& job) {
    state.counters["links"] = static_cast<double>(job.neighbours.size());
    state.counters["linkMB"] = static_cast<double>(job.neighbours.size() * sizeof(int16_t)) / 1e6;
}

// The worker's share of one cycle: the job's arrays and the graph of a team.
void BM_CutoffGraphGrid(benchmark::State& state) {
    const std::vector<Vector2> positions = Crowd(state.range(0));
    for (auto _ : state) {
        MinionsJob job(positions);
        job.Execute();
        benchmark::DoNotOptimize(job.neighbours.data());
    }
    MinionsJob job(positions);
    job.Execute();
    SetLinkCounters(state, job);
}
BENCHMARK(BM_CutoffGraphGrid)->ArgName("street")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same graph by testing every pair, its array grown to the links (the n × n array
// of the plain form would cost another 4.5 MB to clear at this size).
void BM_CutoffGraphPairs(benchmark::State& state) {
    const std::vector<Vector2> positions = Crowd(state.range(0));
    for (auto _ : state) {
        MinionsJob job(positions);
        job.ExecuteReference();
        benchmark::DoNotOptimize(job.neighbours.data());
    }
}
BENCHMARK(BM_CutoffGraphPairs)->ArgName("street")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Both forms on the same positions, alternately; `ratio` is how many times faster the grid is.
void BM_CutoffGraphGridVsPairs(benchmark::State& state) {
    const std::vector<Vector2> positions = Crowd(state.range(0));
    MinionsJob grid(positions);
    grid.Execute();
    MinionsJob pairs(positions);
    pairs.ExecuteReference();
    if (grid.nbNeighbours != pairs.nbNeighbours || grid.neighboursPosition != pairs.neighboursPosition ||
        grid.neighbours != pairs.neighbours) {
        state.SkipWithError("the grid and the pair test disagree");
        return;
    }
    double gridSeconds = 0;
    double pairSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MinionsJob gridJob(positions);
        gridJob.Execute();
        benchmark::DoNotOptimize(gridJob.neighbours.data());
        const auto middle = std::chrono::steady_clock::now();
        MinionsJob pairJob(positions);
        pairJob.ExecuteReference();
        benchmark::DoNotOptimize(pairJob.neighbours.data());
        const auto end = std::chrono::steady_clock::now();
        gridSeconds += Seconds(middle - start);
        pairSeconds += Seconds(end - middle);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["grid_us"] = 1e6 * gridSeconds / iterations;
    state.counters["pairs_us"] = 1e6 * pairSeconds / iterations;
    state.counters["ratio"] = pairSeconds / gridSeconds;
}
BENCHMARK(BM_CutoffGraphGridVsPairs)->ArgName("street")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The main thread's share of one cycle: the positions copied into a new job, then with
// a finished job the anchor, the chain read from the job's labels and the flags written
// back. With fill:1, the chain found by the fill over the links instead, for comparison.
void BM_CutoffCycleMainThread(benchmark::State& state) {
    std::vector<Record> records;
    for (const Vector2& position : Crowd(state.range(0)))
        records.push_back({position});
    MinionsJob done(Crowd(state.range(0)));
    done.Execute();
    int lost = 0;
    for (auto _ : state) {
        std::vector<Vector2> positions;
        positions.reserve(records.size());
        for (const Record& record : records)
            positions.push_back(record.position);
        const MinionsJob next(std::move(positions));
        benchmark::DoNotOptimize(next.minionsPosition.data());

        const int anchor = CrowdChain::FindAnchor(records, &Record::position, Vector2{0, 0},
                                                  MinionsJob::LinkDistanceSquared);
        const std::vector<uint8_t> reached = state.range(1) == 0
                                                 ? CrowdChain::ChainedTo(done, anchor)
                                                 : CrowdChain::RecursiveLinkNeighbours(done, anchor);
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].isTreated = reached[i] != 0;
            records[i].isVictim = reached[i] == 0;
            lost += records[i].isVictim ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(lost);
}
BENCHMARK(BM_CutoffCycleMainThread)
    ->ArgNames({"street", "fill"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A whole cycle through the worker pool, waiting for the worker: main and worker shares
// plus the hand-over.
void BM_CutoffCycleThroughPool(benchmark::State& state) {
    JobSystem::Start();
    std::vector<Record> records;
    for (const Vector2& position : Crowd(state.range(0)))
        records.push_back({position});
    for (auto _ : state) {
        std::vector<Vector2> positions;
        positions.reserve(records.size());
        for (const Record& record : records)
            positions.push_back(record.position);
        auto job = std::make_shared<MinionsJob>(std::move(positions));
        const JobHandle handle = JobSystem::Schedule([job] { job->Execute(); });
        while (!handle.IsCompleted()) {
        }
        handle.Complete();
        const int anchor = CrowdChain::FindAnchor(records, &Record::position, Vector2{0, 0},
                                                  MinionsJob::LinkDistanceSquared);
        const std::vector<uint8_t> reached = CrowdChain::ChainedTo(*job, anchor);
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].isTreated = reached[i] != 0;
            records[i].isVictim = reached[i] == 0;
        }
    }
    JobSystem::Shutdown();
}
BENCHMARK(BM_CutoffCycleThroughPool)->ArgName("street")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A match with one team of teamSize members standing still on a grid 3 apart round their
// leader, all chained; nothing else checks them.
class StandingTeam {
public:
    StandingTeam() {
        Prefs::DeleteAll();
        Random::InitState(5);
        auto bodies = std::make_shared<Material>();
        {
            Engine::BuildScope scope(_engine);
            CrowdControllers::Create();
        }
        _engine.Frame(frame);
        GameManager::Get().GameStart();
        MinionManager& minions = MinionManager::Get();
        minions.StopAllRoutines(); // the match's own checks would land on timed frames
        GameObject* leader =
            Object::Instantiate(UnitTemplates::Leader(bodies), {0, 0, -0.5f}, Quaternion::identity());
        minions.AddLeader(*leader->GetComponent<MinionLeader>(), TeamId::Player);
        for (int i = 0; i < teamSize; ++i) {
            const Vector3 at{3.0f * static_cast<float>(i % 40) - 58.5f,
                             3.0f * static_cast<float>(i / 40) - 56, -0.5f};
            CrowdControllers::EnrolledMember(bodies, at, TeamId::Player);
        }
        _engine.Frame(frame);
        for (const auto& data : minions.GetMinionsDatas(TeamId::Player)) {
            data->minion->PlayIdleAnim();
            data->rigid->SetVelocity(Vector3::zero());
        }
        _engine.Frame(frame);
    }
    ~StandingTeam() {
        _engine.Shutdown();
        Physics::Reset();
    }

    static constexpr float frame = 1.0f / 30.0f;
    Engine _engine;
};

// One whole cycle through the registry: the copy of the team and the scheduling in the
// frame of the check, then the frame after, where the result is applied. `schedule_us`
// and `apply_us` are the main thread's share: the apply frame less a frame without any
// check. The job has its time on a worker in between, as a frame would give it.
void BM_CutoffCycleThroughRegistry(benchmark::State& state) {
    JobSystem::Start();
    StandingTeam team;
    MinionManager& minions = MinionManager::Get();
    double schedule = 0;
    double apply = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        minions.StartRoutine(minions.CheckVictimWithJob(TeamId::Player));
        const auto scheduled = std::chrono::steady_clock::now();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        state.ResumeTiming();
        const auto resumed = std::chrono::steady_clock::now();
        team._engine.Frame(StandingTeam::frame);
        const auto applied = std::chrono::steady_clock::now();
        state.PauseTiming();
        minions.StopAllRoutines();
        const auto idleStart = std::chrono::steady_clock::now();
        team._engine.Frame(StandingTeam::frame);
        const auto idleEnd = std::chrono::steady_clock::now();
        state.ResumeTiming();
        schedule += Seconds(scheduled - start);
        apply += Seconds(applied - resumed) - Seconds(idleEnd - idleStart);
    }
    if (minions.GetTeamSize(TeamId::Player) != teamSize)
        state.SkipWithError("a chained member was lost");
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["schedule_us"] = 1e6 * schedule / iterations;
    state.counters["apply_us"] = 1e6 * apply / iterations;
    JobSystem::Shutdown();
}
BENCHMARK(BM_CutoffCycleThroughRegistry)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
