#include "game/content/MapWalkCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// A unit's radius: a gap narrower than a unit is a wall.
constexpr float kUnitRadius = 0.5f;
// Cells across the map of the walking test, at most: fine enough for the narrowest lane
// between lots, coarse enough to stay quick on the largest map.
constexpr int kMostCells = 512;

// The open ground of the map on a grid, and what can be walked to from one cell.
class WalkGrid {
public:
    explicit WalkGrid(const MapTemplate& map)
        : _half(map.size / 2), _cells(std::clamp(static_cast<int>(std::ceil(map.size)), 1, kMostCells)),
          _cell(map.size / static_cast<float>(_cells)), _blocked(Count(), 0), _reached(Count(), 0) {
        for (const MapTemplate::Building& building : map.buildings)
            Block(building.area);
        for (const MapTemplate::Tree& tree : map.trees)
            Block(tree.area);
    }

    void FloodFrom(float x, float y) {
        std::vector<int> stack{Nearest(x, y)};
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            if (at < 0 || _reached[at] || _blocked[at])
                continue;
            _reached[at] = 1;
            const int cx = at % _cells, cy = at / _cells;
            if (cx > 0)
                stack.push_back(at - 1);
            if (cx + 1 < _cells)
                stack.push_back(at + 1);
            if (cy > 0)
                stack.push_back(at - _cells);
            if (cy + 1 < _cells)
                stack.push_back(at + _cells);
        }
    }

    bool Reached(float x, float y) const {
        const int at = Nearest(x, y);
        return at >= 0 && _reached[at];
    }

private:
    std::size_t Count() const { return static_cast<std::size_t>(_cells) * static_cast<std::size_t>(_cells); }
    int Column(float v) const {
        return std::clamp(static_cast<int>(std::floor((v + _half) / _cell)), 0, _cells - 1);
    }
    float Centre(int column) const { return -_half + (static_cast<float>(column) + 0.5f) * _cell; }

    void Block(const MapTemplate::Area& area) {
        const float reachX = area.sizeX / 2 + kUnitRadius, reachY = area.sizeY / 2 + kUnitRadius;
        for (int cy = Column(area.y - reachY); cy <= Column(area.y + reachY); ++cy)
            for (int cx = Column(area.x - reachX); cx <= Column(area.x + reachX); ++cx)
                if (std::fabs(Centre(cx) - area.x) < reachX && std::fabs(Centre(cy) - area.y) < reachY)
                    _blocked[static_cast<std::size_t>(cy * _cells + cx)] = 1;
    }

    // The open cell of the point, or the nearest open one around it (a point may stand by a
    // wall closer than a unit's radius); -1 when none is near.
    int Nearest(float x, float y) const {
        const int px = Column(x), py = Column(y);
        for (int ring = 0; ring <= 2; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx) {
                    const int cx = px + dx, cy = py + dy;
                    if (cx >= 0 && cy >= 0 && cx < _cells && cy < _cells && !_blocked[cy * _cells + cx])
                        return cy * _cells + cx;
                }
        return -1;
    }

    float _half;
    int _cells;
    float _cell;
    std::vector<std::uint8_t> _blocked;
    std::vector<std::uint8_t> _reached;
};

template <class Points>
void CheckReached(const WalkGrid& grid, const Points& points, const char* list,
                  std::vector<MapProblem>& problems) {
    for (std::size_t i = 0; i < points.size() && problems.size() < kMostMapProblems; ++i)
        if (!grid.Reached(points[i].x, points[i].y))
            problems.push_back(
                {std::string(list) + "[" + std::to_string(i) + "]", "no way on foot from spawners[0]"});
}
} // namespace

std::vector<MapProblem> CheckMapWalkable(const MapTemplate& map) {
    std::vector<MapProblem> problems;
    if (map.spawners.empty())
        return problems;
    WalkGrid grid(map);
    grid.FloodFrom(map.spawners[0].x, map.spawners[0].y);
    CheckReached(grid, map.spawners, "spawners", problems);
    CheckReached(grid, map.botSpawns, "botSpawns", problems);
    CheckReached(grid, map.interestPoints, "interestPoints", problems);
    return problems;
}
