/*
 * Sums the milliseconds of each part of the frame in one static array: a Scope adds its own
 * lifetime when it ends, and TakeFrame hands out the sums and zeroes them.
 */
#include "game/crowd/FrameStats.h"

namespace {
bool recording = false;
FrameStats::Durations current{};
} // namespace

// The switch is read once here, so a Scope begun while recording is off never reads an unset start
// time.
FrameStats::Scope::Scope(Part part) : _part(part), _timing(recording) {
    if (_timing)
        _start = std::chrono::steady_clock::now();
}

FrameStats::Scope::~Scope() {
    if (_timing)
        Add(_part,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count());
}

void FrameStats::SetEnabled(bool enabled) {
    recording = enabled;
    current = {};
}

bool FrameStats::enabled() {
    return recording;
}

void FrameStats::Add(Part part, double milliseconds) {
    if (recording)
        current[static_cast<size_t>(part)] += milliseconds;
}

FrameStats::Durations FrameStats::TakeFrame() {
    const Durations taken = current;
    current = {};
    return taken;
}
