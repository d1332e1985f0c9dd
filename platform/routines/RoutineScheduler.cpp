/*
 * Drives coroutines from start to destruction: two calls per frame resume those whose wait is
 * over. Stopping or finishing frees the coroutine but leaves its entry in the list until the sweep
 * after a phase, so indices hold while routines start and stop others.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace {
// Game time is a float sum of frame times: a wait of 0.5 s must not slip a frame.
constexpr float kTimeTolerance = 1e-4f;

bool WaitsForTimedPhase(const Routine::promise_type& p) {
    // A timed wait is never over in the frame it began: one begun in frame 7 resumes in frame 8 at
    // the earliest, even for zero seconds.
    if (p.suspendFrame >= Time::frameCount)
        return false;
    if (p.wait == Routine::Wait::NextFrame)
        return true;
    return p.wait == Routine::Wait::Seconds && Time::time + kTimeTolerance >= p.resumeAt;
}

// There is no frame check here, so a routine that begins this wait during the updates resumes in
// the same frame.
bool WaitsForEndOfFrame(const Routine::promise_type& p) {
    return p.wait == Routine::Wait::EndOfFrame;
}
} // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : _entries)
        if (entry->handle)
            entry->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    // Entries live on the heap, so the reference below holds when the routine starts others and
    // the vector grows.
    _entries.push_back(std::make_unique<Entry>(Entry{_nextId++, &owner, handle}));
    Entry& entry = *_entries.back();
    const RoutineHandle result{entry.id};
    Resume(entry);
    return result;
}

void RoutineScheduler::Resume(Entry& entry) {
    entry.handle.promise().wait = Routine::Wait::None;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    // A routine that stops itself is only marked by Stop; its coroutine can be destroyed here,
    // once it has suspended.
    if (entry.stopped || entry.handle.done()) {
        entry.handle.destroy();
        entry.handle = {};
        _needsCollect = true;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->id != handle.id || !entry->handle)
            continue;
        entry->stopped = true;
        if (!entry->running) {
            entry->handle.destroy();
            entry->handle = {};
            _needsCollect = true;
        }
        return;
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : _entries)
        if (entry->owner == &owner && entry->handle)
            Stop({entry->id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return e->id == handle.id && e->handle && !e->stopped; });
}

void RoutineScheduler::ResumeTimed() {
    ResumeWhere(WaitsForTimedPhase);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere(WaitsForEndOfFrame);
}

void RoutineScheduler::ShiftTimedWaits(float seconds) {
    // With the clock at 12 s and a routine due at 15 s, a shift of -12 makes it due at 3 s.
    for (auto& entry : _entries)
        if (entry->handle && entry->handle.promise().wait == Routine::Wait::Seconds)
            entry->handle.promise().resumeAt += seconds;
}

void RoutineScheduler::ResumeWhere(bool (*ready)(const Routine::promise_type&)) {
    // Routines started while this phase runs have already run to their first wait.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.handle && !entry.stopped && ready(entry.handle.promise()))
            Resume(entry);
    }
    Collect();
}

void RoutineScheduler::Collect() {
    if (!_needsCollect)
        return;
    std::erase_if(_entries, [](const auto& e) { return !e->handle && !e->running; });
    _needsCollect = false;
}
