#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// Ends a run whose frame has taken longer than a bound: one line on standard error
// naming the match, the frame and what the engine was doing, then exit status 3. A run
// left unattended (tests, soaks) thus never spins for ever without a word.
class Watchdog {
public:
    static constexpr int kExitStatus = 3;

    explicit Watchdog(double seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // A frame begins; the line would name it.
    void FrameBegins(int frame, int match, std::uint32_t seed);

private:
    void Watch();

    const double _seconds;
    std::atomic<std::int64_t> _frameStart; // steady clock, nanoseconds
    std::atomic<int> _frame{0};
    std::atomic<int> _match{1};
    std::atomic<std::uint32_t> _seed{0};
    std::mutex _mutex;
    std::condition_variable _stop;
    bool _stopping = false;
    std::thread _thread;
};
