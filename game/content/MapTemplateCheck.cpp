/*
 * Judges whether the objects of a map template lie where a match can use them, and gathers the
 * problems instead of stopping at the first. One Checker is built per call and its passes share
 * two grids: buildings and trees are entered as they are checked, and the later passes ask the
 * grids whether a point is covered. That makes the order of the passes part of the result. The
 * walking test runs last, on a map that has no problem so far.
 */
#include "game/content/MapTemplateCheck.h"
#include "game/content/AreaGrid.h"
#include "game/content/MapWalkCheck.h"
#include "game/spawn/NearestEdge.h"
#include <cmath>
#include <optional>

namespace {

class Checker {
public:
    // The grids start empty, made for the map's size and its number of objects; CheckBuildings and
    // CheckTrees fill them. The map is kept by reference and must outlive the checker.
    explicit Checker(const MapTemplate& map)
        : _map(map), _half(map.size / 2), _buildings(map.size, map.buildings.size()),
          _trees(map.size, map.trees.size()) {}

    std::vector<MapProblem> Run() {
        // Too many objects end the check here, before the passes whose cost grows with them.
        if (!CheckCounts())
            return _problems;
        CheckAreas("streets", _map.streets);
        CheckAreas("parks", _map.parks);
        // Buildings go before trees, and both before the calls of CheckOpen: a grid that is not
        // yet filled would report no overlap.
        CheckBuildings();
        CheckTrees();
        CheckSpawners();
        for (std::size_t i = 0; i < _map.botSpawns.size(); ++i)
            CheckOpen(Name("botSpawns", i), _map.botSpawns[i].x, _map.botSpawns[i].y);
        Need(!_map.botSpawns.empty(), "botSpawns", "a map needs at least one scatter zone");
        for (std::size_t i = 0; i < _map.interestPoints.size(); ++i)
            CheckOpen(Name("interestPoints", i), _map.interestPoints[i].x, _map.interestPoints[i].y);
        Need(!_map.interestPoints.empty(), "interestPoints", "a map needs at least one interest point");
        CheckObstacles();
        // Worth walking only once the points stand where they may.
        if (_problems.empty())
            _problems = CheckMapWalkable(_map);
        return _problems;
    }

private:
    static std::string Name(const char* list, std::size_t i) {
        return std::string(list) + "[" + std::to_string(i) + "]";
    }

    // Records a problem when the condition does not hold. Once the list is full further ones are
    // dropped, though the passes still run to their end.
    void Need(bool holds, std::string where, std::string reason) {
        if (!holds && _problems.size() < kMostMapProblems)
            _problems.push_back({std::move(where), std::move(reason)});
    }

    bool CheckCounts() {
        const std::size_t objects =
            _map.streets.size() + _map.parks.size() + _map.buildings.size() + _map.trees.size() +
            _map.spawners.size() + _map.botSpawns.size() + _map.interestPoints.size() +
            (_map.obstacles ? static_cast<std::size_t>(_map.obstacles->nbObstacle) : 0);
        Need(objects <= kMostMapObjects, "",
             "holds " + std::to_string(objects) + " objects; a map holds at most " +
                 std::to_string(kMostMapObjects));
        Need(_map.spawners.size() <= kMostSpawnPoints, "spawners",
             "holds " + std::to_string(_map.spawners.size()) + " spawn points; a map holds at most " +
                 std::to_string(kMostSpawnPoints));
        // Run calls this first, so an empty list means that both limits were kept.
        return _problems.empty();
    }

    // Areas are given by their centre, with the map's origin in its middle. On a map of 100, x 45
    // with sizeX 10 ends at 50 and fits, while x 46 ends at 51 and does not. The tolerance lets an
    // area flush with the edge pass despite float rounding.
    bool Inside(const MapTemplate::Area& area) const {
        constexpr float tolerance = 0.001f;
        return std::fabs(area.x) + area.sizeX / 2 <= _half + tolerance &&
               std::fabs(area.y) + area.sizeY / 2 <= _half + tolerance;
    }

    void CheckAreas(const char* list, const std::vector<MapTemplate::Area>& areas) {
        for (std::size_t i = 0; i < areas.size(); ++i)
            Need(Inside(areas[i]), Name(list, i), "reaches outside the map");
    }

    void CheckBuildings() {
        for (std::size_t i = 0; i < _map.buildings.size(); ++i) {
            const MapTemplate::Area& area = _map.buildings[i].area;
            Need(Inside(area), Name("buildings", i), "reaches outside the map");
            // Asked before the building is added, or it would overlap itself. An overlapping pair
            // is thus reported at the later of the two.
            if (const std::optional<std::size_t> other = _buildings.FirstOverlapping(area))
                Need(false, Name("buildings", i), "overlaps " + Name("buildings", *other));
            _buildings.Add(area, i);
        }
    }

    void CheckTrees() {
        for (std::size_t i = 0; i < _map.trees.size(); ++i) {
            const MapTemplate::Area& area = _map.trees[i].area;
            Need(Inside(area), Name("trees", i), "reaches outside the map");
            // Trees are compared with buildings but not with each other, so crowns may overlap.
            // They still enter their own grid, which CheckOpen reads.
            if (const std::optional<std::size_t> building = _buildings.FirstOverlapping(area))
                Need(false, Name("trees", i), "overlaps " + Name("buildings", *building));
            _trees.Add(area, i);
        }
    }

    // A point gets one problem at most, and a building is named before a tree. For a scatter zone
    // it is the centre that is tested, not its radius.
    void CheckOpen(const std::string& where, float x, float y) {
        if (const std::optional<std::size_t> building = _buildings.FirstHolding(x, y))
            Need(false, where, "lies inside " + Name("buildings", *building));
        else if (const std::optional<std::size_t> tree = _trees.FirstHolding(x, y))
            Need(false, where, "lies inside " + Name("trees", *tree));
    }

    // Few enough (kMostSpawnPoints) to compare each with those before it.
    void CheckSpawners() {
        const std::vector<MapTemplate::SpawnPoint>& points = _map.spawners;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const MapTemplate::SpawnPoint& point = points[i];
            // The player's heading and the camera are turned by the edge, so it must be right.
            Need(NearestEdge(point.x, point.y) == point.Direction, Name("spawners", i) + ".Direction",
                 "the point is not on that edge of the map");
            CheckOpen(Name("spawners", i), point.x, point.y);
            for (std::size_t j = 0; j < i; ++j) {
                const float apart = std::hypot(point.x - points[j].x, point.y - points[j].y);
                // Points (0, -50) and (6, -42) are exactly 10 apart and pass; (0, -50) and (6,
                // -43) are about 9.2 apart and fail. Written as a negation so that a NaN distance
                // fails too.
                if (!(apart >= kSpawnPointSpacing)) {
                    Need(false, Name("spawners", i),
                         apart == 0 ? "lies on " + Name("spawners", j)
                                    : "lies within " + std::to_string(static_cast<int>(kSpawnPointSpacing)) +
                                          " of " + Name("spawners", j) + "; leaders need room to start");
                    // One neighbour too close is enough: a cluster gives one line per point, not
                    // one per pair.
                    break;
                }
            }
        }
        Need(!points.empty(), "spawners", "a map needs at least one spawn point");
    }

    // The placer draws centres from maxSide - half to half - maxSide: that range must exist.
    void CheckObstacles() {
        if (!_map.obstacles)
            return;
        const MapTemplate::RandomObstacles& obstacles = *_map.obstacles;
        // With maxSide 20 a map of 40 leaves just the single centre 0 and is refused; a map of 41
        // leaves -0.5 to 0.5 and passes.
        Need(static_cast<float>(2 * obstacles.maxSide) < _map.size, "obstacles.maxSide",
             "obstacles of " + std::to_string(obstacles.maxSide) + " a side leave no room in the map");
        Need(obstacles.color.a > 0, "obstacles.color", "the obstacles would be invisible");
    }

    const MapTemplate& _map;
    // Half the map's side: coordinates run from -_half to _half.
    float _half;
    AreaGrid _buildings;
    AreaGrid _trees;
    std::vector<MapProblem> _problems;
};

} // namespace

std::vector<MapProblem> CheckMapTemplate(const MapTemplate& map) {
    return Checker(map).Run();
}
