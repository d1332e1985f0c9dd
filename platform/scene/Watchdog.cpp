/*
 * Measures from a second thread how long ago the latest frame began, and ends the process once
 * that exceeds the bound. FrameBegins only stores atomics, which Watch polls. The mutex and
 * condition variable serve just to stop the thread promptly on destruction.
 */
#include "platform/scene/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/scene/EngineActivity.h"

namespace {
using Clock = std::chrono::steady_clock;

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}
} // namespace

Watchdog::Watchdog(double seconds) : _seconds(seconds), _frameStart(Now()), _thread([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The lock is released by now: Watch must retake the mutex to leave its wait, so joining while
    // holding it would hang.
    _stop.notify_all();
    _thread.join();
}

void Watchdog::FrameBegins(int frame, int match, std::uint32_t seed) {
    _frame.store(frame, std::memory_order_relaxed);
    _match.store(match, std::memory_order_relaxed);
    _seed.store(seed, std::memory_order_relaxed);
    // Stored last, with release: once Watch reads this start time with acquire, it also sees the
    // numbers stored above.
    _frameStart.store(Now(), std::memory_order_release);
}

void Watchdog::Watch() {
    std::unique_lock lock(_mutex);
    const auto bound = std::chrono::duration<double>(_seconds);
    // Polls every quarter of the bound, at most 500 ms apart: a bound of 1 s is checked each 250
    // ms, one of 10 s each 500 ms. A timeout yields false and enters the body; stopping yields
    // true and ends the loop.
    while (!_stop.wait_for(lock,
                           std::min<Clock::duration>(std::chrono::duration_cast<Clock::duration>(bound / 4),
                                                     std::chrono::milliseconds(500)),
                           [this] { return _stopping; })) {
        const double took = static_cast<double>(Now() - _frameStart.load(std::memory_order_acquire)) / 1e9;
        if (took <= _seconds)
            continue;
        char line[512];
        const int length = std::snprintf(
            line, sizeof line,
            "throngs: watchdog: frame %d of match %d (seed %u) has run %.3g s, longer than %g s, in %s\n",
            _frame.load(), _match.load(), _seed.load(), took, _seconds, EngineActivity::Describe().c_str());
        // The main thread is stuck: the process ends from here, without its clean-up.
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, line, static_cast<std::size_t>(std::min<int>(length, sizeof line - 1)));
        _exit(kExitStatus);
    }
}
