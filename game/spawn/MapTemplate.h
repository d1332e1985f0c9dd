#pragma once
#include "game/spawn/DIRECTION.h"
#include "game/spawn/MapLook.h"
#include "game/spawn/MapPopulation.h"
#include "platform/core/Color.h"
#include <optional>
#include <string>
#include <vector>

// What a map is made of, as a level designer lays it out: a square of side `size`
// centred on the origin in the x-y plane, ground at z = 0, heights toward -z. The scene
// assembly turns it into the map object with its MapInfo. TOP is the +y edge, RIGHT +x.
struct MapTemplate {
    struct Point {
        float x = 0;
        float y = 0;
    };
    // An axis-aligned rectangle on the ground, by centre and size.
    struct Area {
        float x = 0;
        float y = 0;
        float sizeX = 0;
        float sizeY = 0;
    };
    struct SpawnPoint {
        float x = 0;
        float y = 0;
        DIRECTION Direction = DIRECTION::TOP;
    };
    // Neutral minions are scattered inside the disc.
    struct ScatterZone {
        float x = 0;
        float y = 0;
        float radius = 0;
    };
    // A box standing on the ground, from z = 0 up to z = -height.
    struct Building {
        Area area;
        float height = 0;
        Color color{};
    };
    // A tree whose trunk is a box obstacle like a building's; its crown spreads wider.
    struct Tree {
        Area area;
        float height = 0;
    };
    // The walls that close the square, just outside it.
    struct Walls {
        float height = 0;
        float thickness = 0;
        Color color{};
    };
    // The random obstacle placer of the map, when it has one: boxes of 1 to maxSide units a
    // side, scattered over the map when it is first shown.
    struct RandomObstacles {
        int nbObstacle = 0;
        Color color{};
        int maxSide = 20;
    };

    std::string name; // the map's AssetName
    float size = 0;
    MapLook look;
    // Left out, the spawner keeps its own.
    std::optional<MapPopulation> population;
    Walls walls;
    std::vector<Area> streets; // roads with their pavements and kerbs
    std::vector<Area> parks;   // lawns
    std::vector<SpawnPoint> spawners;
    std::vector<ScatterZone> botSpawns;
    std::vector<Point> interestPoints;
    std::vector<Building> buildings;
    std::vector<Tree> trees;
    std::optional<RandomObstacles> obstacles;
};
