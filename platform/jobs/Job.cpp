#include "platform/jobs/Job.h"

#include "platform/core/Console.h"
#include <exception>
#include <string>

bool Job::TryRun() {
    State expected = State::Queued;
    if (!_state.compare_exchange_strong(expected, State::Running, std::memory_order_acquire))
        return false;
    Run();
    // What the job captured goes now, not when the last handle does.
    _work = nullptr;
    _state.store(State::Done, std::memory_order_release);
    _state.notify_all();
    return true;
}

void Job::WaitDone() const {
    State state = _state.load(std::memory_order_acquire);
    while (state != State::Done) {
        _state.wait(state, std::memory_order_acquire);
        state = _state.load(std::memory_order_acquire);
    }
}

void Job::Run() {
    // A throwing job would end a worker thread and with it the process, without a word.
    try {
        _work();
    } catch (const std::exception& error) {
        Console::Error(std::string("job failed: ") + error.what());
    } catch (...) {
        Console::Error("job failed with an unknown exception");
    }
}
