#include "platform/pathfinding/PathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;

// Octile distance in the same units as the step costs: never above the true cost.
int Heuristic(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return StraightCost * std::abs(dx - dy) + DiagonalCost * std::min(dx, dy);
}

} // namespace

void PathSearch::Find(const GridGraph& graph, const Vector3& start, const Vector3& end, Path& path) {
    path.vectorPath.clear();
    path.errorKind = PathError::None;
    _expanded = 0;
    if (!graph.Contains(start)) {
        path.errorKind = PathError::StartOffGrid;
        return;
    }
    if (!graph.Contains(end)) {
        path.errorKind = PathError::EndOffGrid;
        return;
    }
    const std::optional<int> from = graph.GetNearest(start);
    const std::optional<int> to = graph.GetNearest(end);
    if (!from) {
        path.errorKind = PathError::StartBlocked;
        return;
    }
    if (!to) {
        path.errorKind = PathError::EndBlocked;
        return;
    }
    if (graph.Region(*from) != graph.Region(*to) || !Search(graph, *from, *to)) {
        path.errorKind = PathError::Unreachable;
        return;
    }
    // The walker's own points where they lie on walkable cells, else the cells it was
    // moved to.
    _points.clear();
    const auto own = [&graph](const Vector3& point, int cell) {
        return graph.CellAt(point) == cell ? Vector2(point) : Vector2(graph.NodePosition(cell));
    };
    _points.push_back(own(start, *from));
    // Only the cells where the path turns can be corners.
    for (size_t i = 1; i + 1 < _cells.size(); ++i)
        if (_cells[i] - _cells[i - 1] != _cells[i + 1] - _cells[i])
            _points.push_back(graph.NodePosition(_cells[i]));
    _points.push_back(own(end, *to));
    PullString(graph, graph.settings().center.z, path);
}

void PathSearch::Prepare(const GridGraph& graph) {
    const size_t count = static_cast<size_t>(graph.cellCount());
    if (_nodes.size() != count || ++_generation == 0) { // new grid, or old stamps would read as current
        _nodes.assign(count, Node{});
        _generation = 1;
    }
    // What the last search left behind once it reached its goal.
    for (size_t f = _lowest; f < _buckets.size() && f <= _highest; ++f)
        _buckets[f].clear();
    _lowest = std::numeric_limits<size_t>::max();
    _highest = 0;
}

void PathSearch::Open(int cell, int g, int h, int parent) {
    _nodes[static_cast<size_t>(cell)] = {_generation, 0, g, parent};
    const size_t f = static_cast<size_t>(g + h);
    if (f >= _buckets.size())
        _buckets.resize(f + 1);
    _buckets[f].push_back(cell);
    _lowest = std::min(_lowest, f);
    _highest = std::max(_highest, f);
}

int PathSearch::PopLowest() {
    while (_lowest <= _highest && _buckets[_lowest].empty())
        ++_lowest;
    if (_lowest > _highest)
        return -1;
    const int cell = _buckets[_lowest].back();
    _buckets[_lowest].pop_back();
    return cell;
}

bool PathSearch::Search(const GridGraph& graph, int start, int goal) {
    Prepare(graph);
    const int width = graph.width();
    const int goalX = goal % width, goalY = goal / width;
    Open(start, 0, Heuristic(start % width - goalX, start / width - goalY), -1);
    for (int cell = PopLowest(); cell != -1; cell = PopLowest()) {
        Node& node = _nodes[static_cast<size_t>(cell)];
        if (node.closed == _generation)
            continue; // an older, costlier entry of a cell already expanded
        node.closed = _generation;
        ++_expanded;
        if (cell == goal)
            break;
        const int x = cell % width, y = cell / width;
        const uint8_t moves = graph.Moves(cell);
        for (int step = 0; step < 8; ++step) {
            if ((moves & (1 << step)) == 0)
                continue;
            const int next = cell + GridGraph::StepY[step] * width + GridGraph::StepX[step];
            const Node& seen = _nodes[static_cast<size_t>(next)];
            const int g = node.g + (GridGraph::IsDiagonal(step) ? DiagonalCost : StraightCost);
            if (seen.closed == _generation || (seen.seen == _generation && seen.g <= g))
                continue;
            Open(next, g, Heuristic(x + GridGraph::StepX[step] - goalX, y + GridGraph::StepY[step] - goalY),
                 cell);
        }
    }
    if (_nodes[static_cast<size_t>(goal)].closed != _generation)
        return false;
    _cells.clear();
    for (int cell = goal; cell != -1; cell = _nodes[static_cast<size_t>(cell)].parent)
        _cells.push_back(cell);
    std::reverse(_cells.begin(), _cells.end());
    return true;
}

void PathSearch::PullString(const GridGraph& graph, float z, Path& path) const {
    // Keeps a corner only where the straight line from the last kept one to the corner
    // after it would cross a blocked cell.
    Vector2 anchor = _points.front();
    path.vectorPath.push_back({anchor.x, anchor.y, z});
    for (size_t i = 1; i + 1 < _points.size(); ++i)
        if (!graph.LineOfSight(anchor, _points[i + 1])) {
            anchor = _points[i];
            path.vectorPath.push_back({anchor.x, anchor.y, z});
        }
    path.vectorPath.push_back({_points.back().x, _points.back().y, z});
}
