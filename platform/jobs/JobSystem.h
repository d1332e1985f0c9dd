#pragma once
#include "platform/jobs/JobHandle.h"
#include <functional>

// The engine's worker pool: hardware_concurrency − 1 threads (at least one), started by
// Start() or the first Schedule(), joined by Shutdown() and at exit. A job owns its data
// (move it into the function) and the main thread reads results only after completion.
// Start, Shutdown, SetInline and Schedule are main-thread calls.
class JobSystem {
public:
    static void Start();
    // Lets the workers finish every queued job, then joins them.
    static void Shutdown();
    // Inline mode runs each job inside Schedule, for deterministic tests and runs.
    static void SetInline(bool value);
    static bool IsInline();
    static int WorkerCount();

    static JobHandle Schedule(std::function<void()> work);
};
