#pragma once
#include <atomic>
#include <functional>

// One scheduled piece of work, shared by its handle and the queue. Whoever claims it
// first (a worker, or the main thread completing it early) runs it; the rest wait.
class Job {
public:
    explicit Job(std::function<void()> work) : _work(std::move(work)) {}
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Runs the work if nobody has claimed it yet; false when someone else has.
    bool TryRun();
    bool IsDone() const { return _state.load(std::memory_order_acquire) == State::Done; }
    void WaitDone() const;

private:
    enum class State { Queued, Running, Done };

    void Run();

    std::function<void()> _work;
    std::atomic<State> _state{State::Queued};
};
