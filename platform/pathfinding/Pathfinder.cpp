#include "platform/pathfinding/Pathfinder.h"

#include <algorithm>

#include "platform/jobs/JobSystem.h"

Pathfinder::~Pathfinder() {
    WaitForWorkers(); // the jobs write into this object
}

void Pathfinder::Awake() {
    if (!JobSystem::IsInline())
        JobSystem::Start(); // so that the first requests already spread over every worker
}

void Pathfinder::OnDestroy() {
    WaitForWorkers();
}

void Pathfinder::Scan() {
    auto graph = std::make_shared<GridGraph>(graphSettings);
    graph->Scan(obstacleSource ? obstacleSource() : std::vector<ObstacleBox>{});
    _graph = std::move(graph);
}

void Pathfinder::StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback,
                           const Object& owner) {
    _queue.push_back({start, end, std::move(callback), owner.Life(), {}});
}

void Pathfinder::Update() {
    WaitForWorkers();
    Deliver();
}

void Pathfinder::LateUpdate() {
    Dispatch();
}

void Pathfinder::WaitForWorkers() {
    for (const JobHandle& job : _jobs)
        job.Complete();
    _jobs.clear();
}

void Pathfinder::Deliver() {
    // A callback may ask for a new path: that joins the queue, never this list.
    for (Request& request : _inFlight)
        if (*request.owner)
            request.callback(request.path);
    _inFlight.clear();
}

void Pathfinder::Dispatch() {
    const size_t count = std::min(_queue.size(), static_cast<size_t>(std::max(0, maxRequestsPerFrame)));
    // The jobs point into _inFlight: it must not grow while they may run.
    if (count == 0 || !_inFlight.empty())
        return;
    for (size_t i = 0; i < count; ++i)
        _inFlight.push_back(std::move(_queue[i]));
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(count));
    if (!_graph) {
        for (Request& request : _inFlight)
            request.path.errorKind = PathError::NoGraph;
        return;
    }
    // One slice per worker, each with its own search buffers.
    const size_t slices = std::min(count, static_cast<size_t>(std::max(1, JobSystem::WorkerCount())));
    while (_searches.size() < slices)
        _searches.push_back(std::make_unique<PathSearch>());
    for (size_t slice = 0; slice < slices; ++slice) {
        Request* const first = _inFlight.data() + count * slice / slices;
        Request* const last = _inFlight.data() + count * (slice + 1) / slices;
        PathSearch* const search = _searches[slice].get();
        _jobs.push_back(JobSystem::Schedule([graph = _graph, first, last, search] {
            for (Request* request = first; request != last; ++request)
                search->Find(*graph, request->start, request->end, request->path);
        }));
    }
}
