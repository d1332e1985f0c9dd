#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/jobs/JobHandle.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/ObstacleBox.h"
#include "platform/pathfinding/OnPathDelegate.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathSearch.h"
#include "platform/scene/SceneSingleton.h"

// The scene's path-finding service: holds the grid, scans it on request and answers
// path requests on the workers. The requests queued by the end of a frame's updates
// (routines waiting for time included) are computed during the rest of that frame and
// answered at the start of the next one, before any other update, waiting for a late
// worker then; so answers come at a frame fixed by the requests, never by thread
// timing, and never inside the request. At most maxRequestsPerFrame go out per frame;
// the rest keep their order and go out on the following frames.
class Pathfinder final : public SceneSingleton<Pathfinder> {
public:
    using ObstacleSource = std::function<std::vector<ObstacleBox>()>;

    // Read by each Scan.
    GridGraph::Settings graphSettings;
    ObstacleSource obstacleSource;
    int maxRequestsPerFrame = 200;

    ~Pathfinder() override;

    // Rebuilds the whole grid from the obstacle source (no obstacles when it is not set).
    // Paths already being computed finish on the grid they started with.
    void Scan();
    // Null before the first scan.
    const GridGraph* graph() const { return _graph.get(); }

    // The callback runs on the main thread at a later frame, unless owner is destroyed
    // by then.
    void StartPath(const Vector3& start, const Vector3& end, OnPathDelegate callback, const Object& owner);
    int pendingCount() const { return static_cast<int>(_queue.size() + _inFlight.size()); }

    // Answers first: whoever walks this frame already has its path.
    int ExecutionOrder() const override { return -10000; }

private:
    struct Request {
        Vector3 start;
        Vector3 end;
        OnPathDelegate callback;
        Object::LifeToken owner;
        Path path;
    };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void WaitForWorkers();
    void Deliver();
    void Dispatch();

    std::shared_ptr<const GridGraph> _graph;
    std::deque<Request> _queue;
    // Requests out on the workers; each job owns a slice of them and one search until
    // its handle completes.
    std::vector<Request> _inFlight;
    std::vector<std::unique_ptr<PathSearch>> _searches;
    std::vector<JobHandle> _jobs;
};
