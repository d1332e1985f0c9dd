/*
 * Turns the JSON of a map into a MapTemplate in two stages. The first reads members, types and
 * ranges; the ranges of positions and sizes follow from the map's size, so that is read before the
 * lists of objects. The second hands the finished template to CheckMapTemplate, which judges how
 * the objects lie to each other. An editor can stop after the first stage, while loading for play
 * goes through both.
 */
#include "game/content/MapTemplateLoader.h"
#include "game/content/MapLookLoader.h"
#include "game/content/MapTemplateCheck.h"
#include <optional>

namespace {

constexpr float maxMapSize = 4000;
constexpr float maxHeight = 100;
// What an engine frame is budgeted for.
constexpr int maxMinions = 12000;

// The origin is the middle of the map: with a size of 200, half is 100 and a coordinate runs from
// -100 to 100.
float Coordinate(const ContentValue& node, float half) {
    return node.Float(-half, half);
}

// Bounds centre and size separately, so an area may still cross the edge: on a map of 200, x 90
// with sizeX 40 is read here although it reaches 110. CheckMapTemplate finds that. The allowed
// members are left to the callers, as a building has more of them than a street.
MapTemplate::Area ReadArea(const ContentValue& node, float half) {
    MapTemplate::Area area;
    area.x = Coordinate(node["x"], half);
    area.y = Coordinate(node["y"], half);
    // The lower bound keeps an area from having no extent; the upper one is the full side of the
    // map.
    area.sizeX = node["sizeX"].Float(0.01f, 2 * half);
    area.sizeY = node["sizeY"].Float(0.01f, 2 * half);
    return area;
}

std::vector<MapTemplate::Building> ReadBuildings(const ContentValue& list, float half) {
    std::vector<MapTemplate::Building> buildings;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "sizeX", "sizeY", "height", "color"});
        buildings.push_back(
            {ReadArea(node, half), node["height"].Float(0.1f, maxHeight), node["color"].Colour()});
    }
    return buildings;
}

std::vector<MapTemplate::Tree> ReadTrees(const ContentValue& list, float half) {
    std::vector<MapTemplate::Tree> trees;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "size", "height"});
        // One size serves both sides, so a tree covers a square on the ground.
        const float size = node["size"].Float(0.2f, 20);
        trees.push_back({{Coordinate(node["x"], half), Coordinate(node["y"], half), size, size},
                         node["height"].Float(0.5f, maxHeight)});
    }
    return trees;
}

std::vector<MapTemplate::Area> ReadAreas(const ContentValue& list, float half) {
    std::vector<MapTemplate::Area> areas;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "sizeX", "sizeY"});
        areas.push_back(ReadArea(node, half));
    }
    return areas;
}

std::vector<MapTemplate::SpawnPoint> ReadSpawners(const ContentValue& list, float half) {
    std::vector<MapTemplate::SpawnPoint> spawners;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "Direction"});
        MapTemplate::SpawnPoint point;
        point.x = Coordinate(node["x"], half);
        point.y = Coordinate(node["y"], half);
        // The edge is taken as written; whether the point really is nearest to it is compared in
        // CheckMapTemplate.
        point.Direction = node["Direction"].Choice<DIRECTION>({{"TOP", DIRECTION::TOP},
                                                               {"LEFT", DIRECTION::LEFT},
                                                               {"RIGHT", DIRECTION::RIGHT},
                                                               {"BOTTOM", DIRECTION::BOTTOM}});
        spawners.push_back(point);
    }
    return spawners;
}

std::vector<MapTemplate::ScatterZone> ReadZones(const ContentValue& list, float half) {
    std::vector<MapTemplate::ScatterZone> zones;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y", "radius"});
        MapTemplate::ScatterZone zone;
        zone.x = Coordinate(node["x"], half);
        zone.y = Coordinate(node["y"], half);
        // Limits the radius alone: a zone near the edge may reach past it, since just its centre
        // is held inside the map.
        zone.radius = node["radius"].Float(0.5f, half);
        zones.push_back(zone);
    }
    return zones;
}

std::vector<MapTemplate::Point> ReadPoints(const ContentValue& list, float half) {
    std::vector<MapTemplate::Point> points;
    for (const ContentValue& node : list.Items()) {
        node.AllowOnly({"x", "y"});
        points.push_back({Coordinate(node["x"], half), Coordinate(node["y"], half)});
    }
    return points;
}

MapTemplate::Walls ReadWalls(const ContentValue& node) {
    node.AllowOnly({"height", "thickness", "color"});
    return {node["height"].Float(0.1f, maxHeight), node["thickness"].Float(0.1f, 100),
            node["color"].Colour()};
}

MapTemplate::RandomObstacles ReadObstacles(const ContentValue& node) {
    node.AllowOnly({"nbObstacle", "color", "maxSide"});
    MapTemplate::RandomObstacles obstacles{node["nbObstacle"].Int(0, 1000), node["color"].Colour()};
    // The struct's own default serves twice: it stands when the member is left out, and it is the
    // most a map may ask for. A template can make its obstacles smaller than the default, not
    // larger.
    if (node.Has("maxSide"))
        obstacles.maxSide = node["maxSide"].Int(1, MapTemplate::RandomObstacles{}.maxSide);
    return obstacles;
}

// Each field may be left out, for the spawner's default; a map with none of them leaves the
// spawner its own.
std::optional<MapPopulation> ReadPopulation(const ContentValue& root) {
    // No value at all is kept apart from a population of defaults: nullopt says that the map asks
    // for nothing, while a single member given brings the whole struct with it.
    if (!root.Has("nbMinionMax") && !root.Has("refillShareOfMatch") && !root.Has("refillOnSchedule")) {
        return std::nullopt;
    }
    // Starts from the struct's defaults, which the members present then overwrite. A map that
    // gives just nbMinionMax keeps the default refill settings.
    MapPopulation population;
    if (root.Has("nbMinionMax")) {
        population.nbMinionMax = root["nbMinionMax"].Int(1, maxMinions);
    }
    // A share of the match, where 1 is all of it; 0 is out of range.
    if (root.Has("refillShareOfMatch")) {
        population.refillShareOfMatch = root["refillShareOfMatch"].Float(0.05f, 1);
    }
    population.refillOnSchedule = root.BoolOr("refillOnSchedule", population.refillOnSchedule);
    return population;
}

} // namespace

MapTemplate ReadMapTemplateAsWritten(const ContentValue& root) {
    root.AllowOnly({"name", "size", "look", "nbMinionMax", "refillShareOfMatch", "refillOnSchedule", "walls",
                    "streets", "parks", "spawners", "botSpawns", "interestPoints", "buildings", "trees",
                    "obstacles"});
    MapTemplate map;
    map.name = root["name"].NonEmptyString();
    map.size = root["size"].Float(10, maxMapSize);
    // Handed to each reader of positions below, so that they share the same bounds.
    const float half = map.size / 2;
    map.look = ReadMapLook(root["look"]);
    map.population = ReadPopulation(root);
    map.walls = ReadWalls(root["walls"]);
    map.streets = ReadAreas(root["streets"], half);
    map.parks = ReadAreas(root["parks"], half);
    map.buildings = ReadBuildings(root["buildings"], half);
    // Trees and obstacles may be left out: the list then stays empty and the optional unset.
    if (root.Has("trees")) {
        map.trees = ReadTrees(root["trees"], half);
    }
    map.spawners = ReadSpawners(root["spawners"], half);
    map.botSpawns = ReadZones(root["botSpawns"], half);
    map.interestPoints = ReadPoints(root["interestPoints"], half);
    if (root.Has("obstacles")) {
        map.obstacles = ReadObstacles(root["obstacles"]);
    }
    return map;
}

// Throws for the first problem in CheckMapTemplate's order, even when the check found more.
MapTemplate ReadMapTemplate(const ContentValue& root) {
    MapTemplate map = ReadMapTemplateAsWritten(root);
    const std::vector<MapProblem> problems = CheckMapTemplate(map);
    if (!problems.empty()) {
        const MapProblem& first = problems.front();
        // A problem of the map as a whole, such as too many objects, has an empty place and is
        // told by its reason alone; others read like "spawners[0].Direction: the point is not on
        // that edge of the map".
        root.Fail(first.where.empty() ? first.reason : first.where + ": " + first.reason);
    }
    return map;
}
