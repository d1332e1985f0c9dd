/*
 * Reads a whole map template from JSON and checks its geometry as it goes. Positions are measured
 * from the map's centre, so half the map's size is handed to nearly every reader as the limit.
 * Order matters: buildings are read before trees, and both before spawn points, scatter zones and
 * interest points, because each step is tested against what the map already holds. The first
 * breach fails the node concerned, with the index of the building or tree in the way.
 */
#include "game/content/MapTemplateLoader.h"
#include "game/content/MapLookLoader.h"
#include <cmath>

namespace {

constexpr float maxMapSize = 4000;
// Shared by buildings, trees and walls.
constexpr float maxHeight = 100;

// On a map of size 200, half is 100 and a coordinate runs from -100 to 100.
float Coordinate(const ContentValue& node, float half) {
    return node.Float(-half, half);
}

// x and y are the centre of the rectangle, so half of each size is added before comparing with the
// edge. With half at 100 and x at 95, a sizeX of 10 just reaches 100 and passes, while 12 reaches
// 101 and fails. The extra 0.001 absorbs float rounding.
MapTemplate::Area ReadArea(const ContentValue& node, float half) {
    MapTemplate::Area area;
    area.x = Coordinate(node["x"], half);
    area.y = Coordinate(node["y"], half);
    area.sizeX = node["sizeX"].Float(0.01f, 2 * half);
    area.sizeY = node["sizeY"].Float(0.01f, 2 * half);
    if (std::fabs(area.x) + area.sizeX / 2 > half + 0.001f ||
        std::fabs(area.y) + area.sizeY / 2 > half + 0.001f) {
        node.Fail("reaches outside the map");
    }
    return area;
}

// The comparison is strict, so a point exactly on the outline counts as outside.
bool Inside(const MapTemplate::Area& area, float x, float y) {
    return std::fabs(x - area.x) < area.sizeX / 2 && std::fabs(y - area.y) < area.sizeY / 2;
}

// Two rectangles overlap when their centres are closer than half their summed sizes on both axes.
// Two 10-wide buildings with centres 10 apart share a wall and pass; at 9 apart they overlap if
// their y ranges do too.
bool Overlap(const MapTemplate::Area& a, const MapTemplate::Area& b) {
    constexpr float touching = 0.001f; // buildings may share a wall
    return std::fabs(a.x - b.x) < (a.sizeX + b.sizeX) / 2 - touching &&
           std::fabs(a.y - b.y) < (a.sizeY + b.sizeY) / 2 - touching;
}

// The edge a point is nearest to, as the spawner's tables read it: TOP is +y, RIGHT +x.
DIRECTION NearestEdge(float x, float y) {
    // Ties go to the top or bottom edge: (50, 50) is TOP, while (-80, 30) is LEFT because its x is
    // the larger distance.
    if (std::fabs(y) >= std::fabs(x)) {
        return y >= 0 ? DIRECTION::TOP : DIRECTION::BOTTOM;
    }
    return x >= 0 ? DIRECTION::RIGHT : DIRECTION::LEFT;
}

// Tests against the buildings and trees already stored in map, so call it only once both lists are
// filled; with empty lists every point passes.
void CheckOpen(const ContentValue& node, const MapTemplate& map, float x, float y) {
    for (std::size_t i = 0; i < map.buildings.size(); ++i) {
        if (Inside(map.buildings[i].area, x, y)) {
            node.Fail("lies inside buildings[" + std::to_string(i) + "]");
        }
    }
    for (std::size_t i = 0; i < map.trees.size(); ++i) {
        if (Inside(map.trees[i].area, x, y)) {
            node.Fail("lies inside trees[" + std::to_string(i) + "]");
        }
    }
}

std::vector<MapTemplate::Building> ReadBuildings(const ContentValue& list, float half) {
    std::vector<MapTemplate::Building> buildings;
    const std::vector<ContentValue> nodes = list.Items();
    for (const ContentValue& node : nodes) {
        node.AllowOnly({"x", "y", "sizeX", "sizeY", "height", "color"});
        MapTemplate::Building building;
        building.area = ReadArea(node, half);
        building.height = node["height"].Float(0.1f, maxHeight);
        building.color = node["color"].Colour();
        // Comparing with the earlier buildings only is enough, as each pair is met once, when its
        // later member is read. The index in the message is the position in the file's list,
        // because nothing is skipped.
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            if (Overlap(buildings[i].area, building.area)) {
                node.Fail("overlaps buildings[" + std::to_string(i) + "]");
            }
        }
        buildings.push_back(building);
    }
    return buildings;
}

// Trees are held against the edge and the buildings but not against each other, so crowns may
// overlap.
std::vector<MapTemplate::Tree> ReadTrees(const ContentValue& list, const MapTemplate& map, float half) {
    std::vector<MapTemplate::Tree> trees;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "size", "height"});
        const float size = node["size"].Float(0.2f, 20);
        // One size serves both axes, which makes the footprint a square around the trunk's
        // position.
        MapTemplate::Tree tree{{Coordinate(node["x"], half), Coordinate(node["y"], half), size, size},
                               node["height"].Float(0.5f, maxHeight)};
        if (std::fabs(tree.area.x) + size / 2 > half || std::fabs(tree.area.y) + size / 2 > half) {
            node.Fail("reaches outside the map");
        }
        for (std::size_t i = 0; i < map.buildings.size(); ++i) {
            if (Overlap(map.buildings[i].area, tree.area)) {
                node.Fail("overlaps buildings[" + std::to_string(i) + "]");
            }
        }
        trees.push_back(tree);
    }
    return trees;
}

// Streets and parks only have to lie within the map; they may cross each other, as streets do at a
// junction.
std::vector<MapTemplate::Area> ReadAreas(const ContentValue& list, float half) {
    std::vector<MapTemplate::Area> areas;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "sizeX", "sizeY"});
        areas.push_back(ReadArea(node, half));
    }
    return areas;
}

std::vector<MapTemplate::SpawnPoint> ReadSpawners(const ContentValue& list, const MapTemplate& map,
                                                  float half) {
    std::vector<MapTemplate::SpawnPoint> spawners;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "Direction"});
        MapTemplate::SpawnPoint point;
        point.x = Coordinate(node["x"], half);
        point.y = Coordinate(node["y"], half);
        point.Direction = node["Direction"].Choice<DIRECTION>({{"TOP", DIRECTION::TOP},
                                                               {"LEFT", DIRECTION::LEFT},
                                                               {"RIGHT", DIRECTION::RIGHT},
                                                               {"BOTTOM", DIRECTION::BOTTOM}});
        // The player's heading and the camera are turned by the edge, so it must be right.
        if (NearestEdge(point.x, point.y) != point.Direction) {
            // Fails the Direction key and not the point, so the message leads to the value that
            // disagrees with the position. A point at (-80, 30) marked TOP is refused, since LEFT
            // is nearer.
            node["Direction"].Fail("the point is not on that edge of the map");
        }
        CheckOpen(node, map, point.x, point.y);
        spawners.push_back(point);
    }
    // Checked after the loop so that faults in single entries are reported first; an empty list
    // then fails as a whole.
    if (spawners.empty()) {
        list.Fail("a map needs at least one spawn point");
    }
    return spawners;
}

// Only the centre of a zone is tested for being on the map and clear of buildings and trees; the
// circle around it may reach over them.
std::vector<MapTemplate::ScatterZone> ReadZones(const ContentValue& list, const MapTemplate& map,
                                                float half) {
    std::vector<MapTemplate::ScatterZone> zones;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "radius"});
        MapTemplate::ScatterZone zone;
        zone.x = Coordinate(node["x"], half);
        zone.y = Coordinate(node["y"], half);
        zone.radius = node["radius"].Float(0.5f, half);
        CheckOpen(node, map, zone.x, zone.y);
        zones.push_back(zone);
    }
    if (zones.empty()) {
        list.Fail("a map needs at least one scatter zone");
    }
    return zones;
}

// Interest points follow the same rule as spawn points, open ground within the map, but carry no
// direction.
std::vector<MapTemplate::Point> ReadPoints(const ContentValue& list, const MapTemplate& map, float half) {
    std::vector<MapTemplate::Point> points;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y"});
        MapTemplate::Point point{Coordinate(node["x"], half), Coordinate(node["y"], half)};
        CheckOpen(node, map, point.x, point.y);
        points.push_back(point);
    }
    if (points.empty()) {
        list.Fail("a map needs at least one interest point");
    }
    return points;
}

// The values are filled in by position, so their order here must follow the order of the members
// of Walls.
MapTemplate::Walls ReadWalls(const ContentValue& node) {
    node.AllowOnly({"height", "thickness", "color"});
    return {node["height"].Float(0.1f, maxHeight), node["thickness"].Float(0.1f, 100),
            node["color"].Colour()};
}

// A count of 0 is allowed and keeps the colour without asking for any obstacles.
MapTemplate::RandomObstacles ReadObstacles(const ContentValue& node) {
    node.AllowOnly({"nbObstacle", "color"});
    return {node["nbObstacle"].Int(0, 1000), node["color"].Colour()};
}

} // namespace

MapTemplate ReadMapTemplate(const ContentValue& root) {
    root.AllowOnly({"name", "size", "look", "walls", "streets", "parks", "spawners", "botSpawns",
                    "interestPoints", "buildings", "trees", "obstacles"});
    MapTemplate map;
    map.name = root["name"].NonEmptyString();
    map.size = root["size"].Float(10, maxMapSize);
    // Needs the size, so the size is read before anything that has a position.
    const float half = map.size / 2;
    map.look = ReadMapLook(root["look"]);
    map.walls = ReadWalls(root["walls"]);
    map.streets = ReadAreas(root["streets"], half);
    map.parks = ReadAreas(root["parks"], half);
    map.buildings = ReadBuildings(root["buildings"], half);
    // Optional, and read at this point because trees need the buildings, and the open-ground
    // checks below need the trees.
    if (root.Has("trees")) {
        map.trees = ReadTrees(root["trees"], map, half);
    }
    map.spawners = ReadSpawners(root["spawners"], map, half);
    map.botSpawns = ReadZones(root["botSpawns"], map, half);
    map.interestPoints = ReadPoints(root["interestPoints"], map, half);
    // Without this key the obstacles keep the value a new MapTemplate gives them.
    if (root.Has("obstacles")) {
        map.obstacles = ReadObstacles(root["obstacles"]);
    }
    return map;
}
