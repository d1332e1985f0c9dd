#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"

// A* over the grid's cells, eight ways without cutting corners, then string pulling so
// that walkers go straight wherever they can. One search per thread: its buffers are
// kept from one search to the next, so a search allocates only the path it returns.
class PathSearch {
public:
    // Fills path with the waypoints from start to end, or with the error.
    void Find(const GridGraph& graph, const Vector3& start, const Vector3& end, Path& path);

    // Cells expanded by the last search (for benchmarks).
    int expandedCount() const { return _expanded; }

private:
    // Fills _cells from start to goal; false when the goal was never reached.
    bool Search(const GridGraph& graph, int start, int goal);
    void Prepare(const GridGraph& graph);
    void Open(int cell, int g, int h, int parent);
    // The open cell of lowest f, -1 when none is left.
    int PopLowest();
    void PullString(const GridGraph& graph, float z, Path& path) const;

    // What one search knows of a cell, together so that a visit touches one line.
    struct Node {
        uint32_t seen = 0;   // == _generation: g and parent are this search's
        uint32_t closed = 0; // == _generation: expanded in this search
        int g = 0;
        int parent = -1;
    };

    std::vector<Node> _nodes;
    uint32_t _generation = 0;
    // Open cells by f. The heuristic is consistent, so f never falls during a search and
    // the lowest bucket only moves up. Within a bucket the latest comes first: on open
    // ground that carries on from the newest cell instead of widening the front.
    std::vector<std::vector<int>> _buckets;
    size_t _lowest = 0;
    size_t _highest = 0;
    std::vector<int> _cells;      // the search's cells, start to goal
    std::vector<Vector2> _points; // the path's corners before pulling
    int _expanded = 0;
};
