#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/routines/Routine.h"

class Component;

// Runs the started routines of every component: at once up to their first wait, then
// at the phase of the frame they wait for. A routine belongs to one component and
// ends with it.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    // After the frame's updates: routines waiting for a frame or for seconds.
    void ResumeTimed();
    // After drawing: routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    size_t Count() const { return _entries.size(); }
    // The game clock moved by `seconds` (a scene load restarts it): routines waiting for
    // seconds keep the time they still had to wait.
    void ShiftTimedWaits(float seconds);

private:
    struct Entry {
        uint64_t id;
        const Component* owner;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };

    void Resume(Entry& entry);
    void ResumeWhere(bool (*ready)(const Routine::promise_type&));
    void StopEntry(Entry& entry);
    Entry* FindEntry(uint64_t id) const;
    void Collect();

    // In starting order, so by increasing id.
    std::vector<std::unique_ptr<Entry>> _entries;
    // Each owner's routines: stopping an object's routines does not walk everyone's.
    std::unordered_map<const Component*, std::vector<Entry*>> _byOwner;
    uint64_t _nextId = 1;
    bool _needsCollect = false;
};
