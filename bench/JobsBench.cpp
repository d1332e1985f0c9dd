#include "platform/jobs/JobSystem.h"
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Schedule and complete at once: the main thread often runs the tiny job itself.
void BM_JobScheduleComplete(benchmark::State& state) {
    JobSystem::Start();
    int value = 0;
    for (auto _ : state) {
        JobSystem::Schedule([&value] { ++value; }).Complete();
        benchmark::DoNotOptimize(value);
    }
    JobSystem::Shutdown();
}
BENCHMARK(BM_JobScheduleComplete);

// Schedule, then poll until a worker has run it: the hand-over to a worker and back.
void BM_JobScheduleUntilWorkerDone(benchmark::State& state) {
    JobSystem::Start();
    int value = 0;
    for (auto _ : state) {
        const JobHandle handle = JobSystem::Schedule([&value] { ++value; });
        while (!handle.IsCompleted()) {
        }
        benchmark::DoNotOptimize(value);
    }
    JobSystem::Shutdown();
}
BENCHMARK(BM_JobScheduleUntilWorkerDone);

// The main thread's share of scheduling one job per team, ten teams, as a frame does.
void BM_JobScheduleTenThenComplete(benchmark::State& state) {
    JobSystem::Start();
    std::vector<int> values(10);
    std::vector<JobHandle> handles(10);
    for (auto _ : state) {
        for (int team = 0; team < 10; ++team)
            handles[team] = JobSystem::Schedule([&values, team] { ++values[team]; });
        for (const JobHandle& handle : handles)
            handle.Complete();
        benchmark::DoNotOptimize(values.data());
    }
    JobSystem::Shutdown();
}
BENCHMARK(BM_JobScheduleTenThenComplete);

} // namespace
