/*
 * Resumes suspended coroutines at two phases of the frame and frees each once it ends or is
 * stopped. Start runs a routine to its first wait; the wait left in its promise then decides which
 * ResumeWhere pass picks it up. An ended entry keeps its place with an empty handle until Collect,
 * at the end of a pass, so indexes and Entry pointers hold while routines start and stop one
 * another.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace {
// Game time is a float sum of frame times: a wait of 0.5 s must not slip a frame.
constexpr float kTimeTolerance = 1e-4f;

bool WaitsForTimedPhase(const Routine::promise_type& p) {
    // A wait begun in frame 10 ends in frame 11 at the earliest, even one of zero seconds.
    if (p.suspendFrame >= Time::frameCount)
        return false;
    if (p.wait == Routine::Wait::NextFrame)
        return true;
    // With resumeAt 0.5 and the clock at 0.49995, the sum is 0.50005 and the routine resumes in
    // this frame, not the next.
    return p.wait == Routine::Wait::Seconds && Time::time + kTimeTolerance >= p.resumeAt;
}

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
    _entries.push_back(std::make_unique<Entry>(Entry{_nextId++, &owner, handle}));
    // The entry lives on the heap, so this reference survives _entries growing when the routine
    // starts others in its first run.
    Entry& entry = *_entries.back();
    _byOwner[&owner].push_back(&entry);
    const RoutineHandle result{entry.id};
    Resume(entry);
    return result;
}

void RoutineScheduler::Resume(Entry& entry) {
    entry.handle.promise().wait = Routine::Wait::None;
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    // The final suspend keeps a finished coroutine's frame alive, so it has to be destroyed here,
    // as does one stopped during its own run.
    if (entry.stopped || entry.handle.done()) {
        entry.handle.destroy();
        entry.handle = {};
        _needsCollect = true;
    }
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
    // Ids only grow and erasing keeps their order, so a binary search works. Id 0 belongs to no
    // entry and finds nothing.
    const auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                                     [](const auto& entry, uint64_t wanted) { return entry->id < wanted; });
    return it != _entries.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::StopEntry(Entry& entry) {
    if (!entry.handle)
        return;
    entry.stopped = true;
    // A coroutine may be destroyed only while suspended. One that stops itself is just marked, and
    // Resume destroys it at its next wait.
    if (!entry.running) {
        entry.handle.destroy();
        entry.handle = {};
        _needsCollect = true;
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle.id))
        StopEntry(*entry);
}

void RoutineScheduler::StopAll(const Component& owner) {
    const auto owned = _byOwner.find(&owner);
    if (owned == _byOwner.end())
        return;
    // Ending a routine may start another for the same owner: read the list as it grows.
    for (size_t i = 0; i < owned->second.size(); ++i)
        StopEntry(*owned->second[i]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = FindEntry(handle.id);
    return entry && entry->handle && !entry->stopped;
}

void RoutineScheduler::ResumeTimed() {
    ResumeWhere(WaitsForTimedPhase);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere(WaitsForEndOfFrame);
}

void RoutineScheduler::ShiftTimedWaits(float seconds) {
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
    const auto finished = [](const Entry* e) { return !e->handle && !e->running; };
    std::vector<const Component*> owners;
    for (const auto& entry : _entries)
        if (finished(entry.get()))
            owners.push_back(entry->owner);
    std::sort(owners.begin(), owners.end());
    // Each owner must come up once: its map entry may be erased below, and a second lookup would
    // give end().
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (const Component* owner : owners) {
        const auto owned = _byOwner.find(owner);
        // Comes before _entries is pruned, since these raw pointers are read through to tell which
        // entries are finished.
        std::erase_if(owned->second, finished);
        if (owned->second.empty())
            _byOwner.erase(owned);
    }
    std::erase_if(_entries, [&](const auto& e) { return finished(e.get()); });
    _needsCollect = false;
}
