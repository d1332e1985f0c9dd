#include "game/crowd/CrowdChain.h"
#include "game/crowd/MinionsJob.h"
#include "platform/jobs/JobSystem.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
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
// the finished job the anchor, the fill, the flags written back and the arrays released.
void BM_CutoffCycleMainThread(benchmark::State& state) {
    std::vector<Record> records;
    for (const Vector2& position : Crowd(state.range(0)))
        records.push_back({position});
    int lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto done = std::make_unique<MinionsJob>(Crowd(state.range(0)));
        done->Execute();
        state.ResumeTiming();

        std::vector<Vector2> positions;
        positions.reserve(records.size());
        for (const Record& record : records)
            positions.push_back(record.position);
        const MinionsJob next(std::move(positions));
        benchmark::DoNotOptimize(next.minionsPosition.data());

        const int anchor = CrowdChain::FindAnchor(records, &Record::position, Vector2{0, 0},
                                                  MinionsJob::LinkDistanceSquared);
        const std::vector<uint8_t> reached = CrowdChain::RecursiveLinkNeighbours(*done, anchor);
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].isTreated = reached[i] != 0;
            records[i].isVictim = reached[i] == 0;
            lost += records[i].isVictim ? 1 : 0;
        }
        done.reset();
    }
    benchmark::DoNotOptimize(lost);
}
BENCHMARK(BM_CutoffCycleMainThread)->ArgName("street")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
        const std::vector<uint8_t> reached = CrowdChain::RecursiveLinkNeighbours(*job, anchor);
        for (size_t i = 0; i < records.size(); ++i) {
            records[i].isTreated = reached[i] != 0;
            records[i].isVictim = reached[i] == 0;
        }
    }
    JobSystem::Shutdown();
}
BENCHMARK(BM_CutoffCycleThroughPool)->ArgName("street")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
